/*
 * Holds the lists of player-made stages and the records of which ones were played. Server lists
 * are turned into fresh GalleryItem objects, and each setter replaces its whole list. Play records
 * map a stage's uuid to the grand prix season it was played in; they are written to the device at
 * every change and pruned when the galleries load. Load also creates the picture cache that the
 * items use, so it has to run before any picture is requested.
 */
#include "state/gallery/PlayerGalleries.h"

#include "data/DataMgr.h"
#include "foundation/Lookup.h"
#include "state/MatchMode.h"
#include "state/PlayerRequests.h"
#include "state/account/PlayerAccount.h"
#include "state/gallery/StageDataCacheMgr.h"
#include "state/local/LocalRecords.h"
#include "state/progress/PlayerSeason.h"

GalleryItem::List PlayerGalleries::myGallery;
GalleryItem::List PlayerGalleries::tempGallery;
GalleryItem::List PlayerGalleries::showRoomGallery;
GalleryItem::List PlayerGalleries::grandPrixGallery;
std::unique_ptr<StageDataCacheMgr> PlayerGalleries::cacheMgr;
std::shared_ptr<GalleryItem> PlayerGalleries::GalleryItem_;
OneMessage::CustomStageDetail PlayerGalleries::CustomStageDetail;
std::map<std::string, OneMessage::CustomStageDetail> PlayerGalleries::customStageDetailDic;
std::vector<std::string> PlayerGalleries::voteDatas;
std::vector<std::string> PlayerGalleries::cleardUserStageUuid;
std::map<std::string, int> PlayerGalleries::playStageRecord;

namespace {

constexpr const char* kStageRecordKey = "play_stage_record";
constexpr int kStageRecordHours = 744;

// Items are made anew each time, so a picture loaded by an earlier item is not carried over and
// has to be requested again.
void Fill(GalleryItem::List& gallery, const Repeated<CustomStageData>& stageList, bool isMine) {
    gallery.clear();
    for (const CustomStageData& stage : stageList) gallery.push_back(PlayerGalleries::GenGalleryItem(stage, isMine));
}

}  // namespace

// The picture buffer stays empty here; GalleryItem::LoadImage fills it on demand.
std::shared_ptr<GalleryItem> PlayerGalleries::GenGalleryItem(const CustomStageData& stageData, bool isMine) {
    auto item = std::make_shared<GalleryItem>();
    item->uuid = stageData.uuid();
    item->name = stageData.name();
    item->userName = stageData.username();
    item->like = stageData.good();
    item->season = stageData.season();
    item->rankIndex = stageData.rank();
    item->isPower = stageData.ispower();
    item->difficulty = stageData.lv();
    item->size = stageData.size();
    item->registDate = stageData.reg();
    item->isPicture = stageData.ispicture();
    item->report = stageData.report();
    item->isMyGallery = isMine;
    return item;
}

void PlayerGalleries::SetMyGallery(const Repeated<CustomStageData>& stageList) {
    Fill(myGallery, stageList, true);
    MyGalleryCount = stageList.size();
}

void PlayerGalleries::SetTempGallery(const Repeated<CustomStageData>& stageList) {
    Fill(tempGallery, stageList, false);
    // Drops withdrawn stages, whose count is negative, and those reported too often: with a limit
    // of 5, a stage with 4 reports stays while 5 or -1 goes.
    std::erase_if(tempGallery, [](const auto& item) {
        return item->report < 0 || item->report >= DataMgr::RuleData.galleryWarningLimit;
    });
}

void PlayerGalleries::SetShowRoomGallery(const Repeated<CustomStageData>& stageList) {
    Fill(showRoomGallery, stageList, false);
}

void PlayerGalleries::SetGrandPrixGalleryGallery(const OneMessage::BestGrandPrix& bestGrandPrix) {
    Fill(grandPrixGallery, bestGrandPrix.stagelist(), false);
}

const OneMessage::CustomStageDetail* PlayerGalleries::TryGetCustomStageDetail(const std::string& uuid) {
    return FindValue(customStageDetailDic, uuid);
}

void PlayerGalleries::AddCustomStageDetail(const std::string& uuid, const OneMessage::CustomStageDetail& stageDetail) {
    // A second detail for the same uuid overwrites the first.
    customStageDetailDic[uuid] = stageDetail;
}

bool PlayerGalleries::IsPrevPlay() {
    // Own-stage mode with no gallery item chosen. IsMyGallery needs an item, so the two are never
    // true together.
    return MatchMode::GameMode == OneMessage::MyStage && !GalleryItem_;
}

bool PlayerGalleries::IsMyGallery() {
    return MatchMode::GameMode == OneMessage::MyStage && GalleryItem_ && GalleryItem_->isMyGallery;
}

void PlayerGalleries::RenewStageRecord(int season) {
    LocalRecords::ReadRegistry(kStageRecordKey, playStageRecord);
    // Keeps the given season alone: for season 12, {a: 11, b: 12} becomes {b: 12}. The result is
    // saved at once so that the device forgets the rest too.
    std::erase_if(playStageRecord, [&](const auto& entry) { return entry.second != season; });
    SaveStageRecord();
}

void PlayerGalleries::AddStageRecord(const std::string& uuid) {
    // Tagged with the current season, which is what lets RenewStageRecord drop it later. Playing
    // the same stage again only renews the tag.
    playStageRecord[uuid] = PlayerSeason::grandprixId();
    SaveStageRecord();
}

bool PlayerGalleries::HaveStageRecord(const std::string& uuid) {
    return playStageRecord.contains(uuid);
}

void PlayerGalleries::SaveStageRecord() {
    LocalRecords::SaveRegistry(kStageRecordKey, kStageRecordHours, playStageRecord);
}

void PlayerGalleries::Load() {
    // Created once and kept across later loads, since items reach their pictures through it.
    if (!cacheMgr) cacheMgr = std::make_unique<StageDataCacheMgr>();
    cacheMgr->Renew();
    // The season must already be known here, or records of the current one would be pruned as
    // foreign.
    RenewStageRecord(PlayerSeason::grandprixId());
    PlayerRequests::Current().UserGallery(PlayerAccount::Uuid(), [](const OneMessage& reply) {
        // The reply comes later, and a failed one leaves the list as it was.
        if (reply.result() == OneMessage::RESULT_SUCCESS) SetMyGallery(reply.usergallery().stagelist());
    });
}

void PlayerGalleries::StartDay(const OneMessage::DailyRefresh& refresh) {
    const auto& played = refresh.playedcstageuuid();
    // Added to the uuids already held, not put in their place, so one may occur twice.
    cleardUserStageUuid.insert(cleardUserStageUuid.end(), played.begin(), played.end());
}

// The cache manager stays, so an item still held elsewhere can finish its download and deliver.
void PlayerGalleries::Clear() {
    myGallery.clear();
    customStageDetailDic.clear();
}
