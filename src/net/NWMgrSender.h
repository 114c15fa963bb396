// Builds each request of the client and queues it on one connection. Nothing is checked and nothing reported: a request
// made while the connection is down is lost.
//
// Every builder returns the kind under which the reply will come, ready to be handed to Request.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/SendBuffer.h"
#include "protocol/Protocol.h"

class Connector;

class NWMgrSender {
public:
    using Kind = OneMessage::Type;

    // How the use of an in-game item is paid.
    enum class SIProcessType { Normal, Beads, AD };

    // Later requests go to `connector`; with null they go nowhere.
    void SetConnector(Connector* connector) { cnt = connector; }
    bool IsConnect() const;

    // Signing in and keeping the connection
    Kind VersionCheck(int version);
    Kind Login(LoginType loginType, OneMessage::DeviceType devType, const std::string& id, int64_t key,
               const std::string& auth, OneMessage::StoreType storeType);
    Kind AccountCheck(OneMessage::StoreType storeType);
    Kind AccountCheckExtend();
    Kind AccountCheck2();
    Kind Reconnect();
    Kind Ping();

    // The account
    Kind Send_LoginConnectCheck(LoginType loginType, const std::string& id);
    Kind Send_LoginConnect(LoginType loginType, const std::string& id, const std::string& auth);
    Kind NameCreate(const std::string& name);
    Kind NameChange(const std::string& name);
    Kind SendTerms(std::span<const int64_t> consentDate);
    Kind Send_Push(std::span<const int64_t> consentDatas);
    Kind UpdateTutorial(int idx);
    Kind SkipTutorial(bool isSkip);
    Kind DeleteAccount();
    Kind Coupon(const std::string& code);
    Kind Send_Cheat(int requestId, int requestCount);

    // Stages
    Kind StageStart(int stage, bool isCash, const std::vector<int>& itemIds = {});
    Kind StageClear(int stageId, int medal, int score, int64_t playTime, int64_t extendPlayTime);
    Kind StageClearAdReward(int stageId);
    Kind StageClearAdReward(const std::string& stageUuid);
    Kind Stageitemuse(SIProcessType processType, int id, int consumCount);
    Kind StageFriendData(int stage);
    Kind BuyBigStage(int stage, bool isCash);
    Kind PlayedStageReset(int stageid);
    Kind UnlockChapter(int buyType, int chapterIndex);

    // Yarn characters
    Kind InstallSkill(int id, int slot);
    Kind SkillUse(int id);
    Kind YarnExpApply(int yarnId, const std::vector<ItemContent>& potionItems);
    Kind CollectionUpgrade(int collectionID);
    Kind CreateGift(const std::vector<ItemContent>& useItem);
    Kind YarnFavorability(int yarnID, int type, int carIndex, const std::vector<ItemContent>& useItem = {});
    Kind RouletteAction(int drawType);
    Kind CombineAction(int type, bool isViewAd, const std::vector<int>& useYarnId);

    // Shop, rewards and friends
    Kind Send_ShopBuy(int id);
    Kind AdViewReward(int id);
    Kind AttendanceCheck();
    Kind Send_LobbyCheck();
    Kind Send_MailRewardReceive(int64_t uuid);
    Kind Send_MailRewardReceive(const std::vector<int64_t>& receiveTime);
    Kind FriendList(OneMessage::FriendListType listType);
    Kind FriendSearch(OneMessage::SearchType searchType, const std::string& findValue);
    Kind FriendAction(OneMessage::FriendActionType actionType, const std::string& targetUuid,
                      const std::string& inviteValue = {});
    Kind MissionProgress(const std::vector<Achieve>& achieves);
    Kind MissionReward(int missionId);
    Kind GetPassReward(bool isFree);

    // Player-made stages
    Kind CustomStageRegister(const std::string& name, int difficulty, int size, int regCostType, int powerRegType,
                             std::span<const uint8_t> compressedData, bool isPhoto);
    Kind GetCustomStageDetail(const std::string& stageUuid);
    Kind StartCustomStage(const std::string& stageUuid, const std::vector<int>& itemIds = {});
    Kind ClearCustomStage(const std::string& stageUuid, int medal, int64_t playTime, int64_t extendPlayTime);
    Kind VoteCustomStage(const std::string& stageUuid, bool upvote);
    Kind ReportCustomStage(const std::string& stageUuid);
    Kind CustomStageDelete(const std::string& uuid);
    Kind PaletteUnlcok(int type, int paletteId);
    Kind CustomStageCanvasReset();
    Kind UserGallery(const std::string& userUuid);
    // The entries of the running grand prix, under the kind GRANDPRIX.
    Kind ShowRoom();
    // The winners of a past grand prix, under the kind BESTGRANDPRIX.
    Kind GrandPrix(int season);

    // Trailers and furniture
    Kind CampingCarBuy(int colorIdx);
    Kind CampingCarAreaExtend(int trailerIndex);
    Kind CampingCarConfirm(int carIdx, const std::vector<std::string>& returnFurniture,
                           const std::vector<FurnitureInfo>& modFurniture, const std::optional<FurnitureInfo>& modYarn);
    Kind CampingCarDeployData(const std::string& uuid);
    Kind CampingCarColorBuy(int carIdx, int colorIdx);
    Kind CampingCarDecorate(int carIdx, int type, int colorIdx, int bgIdx);
    Kind Campingcarallreturn(int carIdx);
    Kind CampingCarBgBuy(int type, int bgIdx);
    Kind OpenFurnitureBox(int priceType, const std::string& uuid);
    Kind FurnitureBoxRemove(const std::vector<std::string>& furnitureBoxIds);
    Kind FurnitureCombine(bool isViewAd, int type, const std::vector<std::string>& baseUuidList,
                          const std::string& kinduuid, const std::string& typeuuid);
    Kind FurnitureCombineReform(const std::string& uuid);

    // Matchmaking
    Kind MatchingJoin(GameMode gameMode);
    Kind MatchingCancel();

    // For the battle connection, NWMgr::senderB
    Kind BVersioncheck(int version);
    Kind Battlejoin(const std::string& guid, int roomId);
    Kind BPlaydata(int clearNum);
    Kind SendBattleOut(int roomId);

    // What AccountCheck reports of an app version: at most two characters after the last point.
    static std::string ReportedVersion(const std::string& appVersion);

private:
    // Sends `body` as the sub-message of the one kind that carries its type, and returns that kind.
    template <class Body>
    Kind Send(Body&& body, bool isSecurity = false) {
        using Message = std::remove_cvref_t<Body>;
        static const Kind kind = KindOfBody(*Message::descriptor());
        OneMessage message;
        *static_cast<Message*>(OneMessage::GetReflection()->MutableMessage(&message, BodyField(kind))) =
            std::forward<Body>(body);
        return Write(kind, message, isSecurity);
    }
    // A kind sent without its sub-message.
    Kind SendEnvelope(Kind kind);
    Kind Write(Kind kind, OneMessage& message, bool isSecurity = false);

    Connector* cnt = nullptr;
    std::optional<SendBuffer> pingBuff;
};
