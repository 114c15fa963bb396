#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/Protocol.h"
#include "state/gallery/GalleryItem.h"

class StageDataCacheMgr;

// The lists of player-made stages as the pages last received them, the one being played, and those played before.
class PlayerGalleries {
public:
    static GalleryItem::List myGallery;
    // The editor counts along as it publishes and deletes.
    static inline int MyGalleryCount = 0;
    // Another player's gallery.
    static GalleryItem::List tempGallery;
    static GalleryItem::List showRoomGallery;
    static GalleryItem::List grandPrixGallery;
    // The pictures of all of them. Made at the first login.
    static std::unique_ptr<StageDataCacheMgr> cacheMgr;

    // The stage being started or played; null for a test run from the editor, which has only a name.
    static std::shared_ptr<GalleryItem> GalleryItem_;
    static inline std::string tempPlayStageName;
    static OneMessage::CustomStageDetail CustomStageDetail;
    static std::map<std::string, OneMessage::CustomStageDetail> customStageDetailDic;

    // The stages whose vote the player has withdrawn, and those whose clear reward has been paid.
    static std::vector<std::string> voteDatas;
    static std::vector<std::string> cleardUserStageUuid;
    // The grand prix in which each stage was played. Kept on the device.
    static std::map<std::string, int> playStageRecord;

    static std::shared_ptr<GalleryItem> GenGalleryItem(const CustomStageData& stageData, bool isMine);
    static void SetMyGallery(const Repeated<CustomStageData>& stageList);
    // Leaves out stages that were withdrawn or reported too often.
    static void SetTempGallery(const Repeated<CustomStageData>& stageList);
    static void SetShowRoomGallery(const Repeated<CustomStageData>& stageList);
    static void SetGrandPrixGalleryGallery(const OneMessage::BestGrandPrix& bestGrandPrix);

    static const OneMessage::CustomStageDetail* TryGetCustomStageDetail(const std::string& uuid);
    static void AddCustomStageDetail(const std::string& uuid, const OneMessage::CustomStageDetail& stageDetail);

    // What is being played: a test run from the editor; a published stage of the player's own.
    static bool IsPrevPlay();
    static bool IsMyGallery();

    // Loads the record of played stages, and keeps those of one grand prix.
    static void RenewStageRecord(int season);
    static void AddStageRecord(const std::string& uuid);
    static bool HaveStageRecord(const std::string& uuid);
    static void SaveStageRecord();

private:
    friend class UserInfo;

    static void Load();
    static void StartDay(const OneMessage::DailyRefresh& refresh);
    static void Clear();
};
