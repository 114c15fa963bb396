#include "net/NWMgrSender.h"

#include "engine/device/Device.h"
#include "net/Connector.h"
#include "state/UserInfo.h"

using Kind = NWMgrSender::Kind;

namespace {

constexpr size_t kReportedPatchDigits = 2;
constexpr size_t kConsentCount = 2;
constexpr int kOrdinaryStage = 0;
constexpr int kPlayerMadeStage = 1;
constexpr int kColorPurchase = 1;

template <class Field, class Range>
void Fill(Field* field, const Range& values) {
    field->Add(values.begin(), values.end());
}

}  // namespace

bool NWMgrSender::IsConnect() const {
    return cnt && cnt->IsConnect();
}

std::string NWMgrSender::ReportedVersion(const std::string& appVersion) {
    const size_t lastPoint = appVersion.rfind('.');
    return lastPoint == std::string::npos ? appVersion : appVersion.substr(0, lastPoint + 1 + kReportedPatchDigits);
}

Kind NWMgrSender::Send(Kind kind, OneMessage& message, bool isSecurity) {
    message.set_type(kind);
    if (cnt) cnt->Write(message, isSecurity);
    return kind;
}

Kind NWMgrSender::SendEmpty(Kind kind) {
    OneMessage message;
    OneMessage::GetReflection()->MutableMessage(&message, BodyField(kind));
    return Send(kind, message);
}

Kind NWMgrSender::SendEnvelope(Kind kind) {
    OneMessage message;
    return Send(kind, message);
}

Kind NWMgrSender::Ping() {
    if (!cnt) return OneMessage::PING;
    if (!pingBuff) {
        OneMessage message;
        message.set_type(OneMessage::PING);
        message.mutable_ping();
        pingBuff = cnt->ToConvertBuff(message, false);
    }
    cnt->Write(*pingBuff);
    return OneMessage::PING;
}

Kind NWMgrSender::VersionCheck(int version) {
    OneMessage message;
    message.mutable_versioncheck()->set_version(version);
    return Send(OneMessage::VERSIONCHECK, message);
}

Kind NWMgrSender::Login(LoginType loginType, OneMessage::DeviceType devType, const std::string& id, int64_t key,
                        const std::string& auth, OneMessage::StoreType storeType) {
    OneMessage message;
    auto* login = message.mutable_login();
    login->set_id(id);
    login->set_key(key);
    login->set_logintype(loginType);
    login->set_storetype(storeType);
    login->set_devicetype(devType);
    login->set_code(auth);
    login->set_model(Device::Info().model);
    return Send(OneMessage::LOGIN, message, true);
}

Kind NWMgrSender::AccountCheck(OneMessage::StoreType storeType) {
    OneMessage message;
    auto* check = message.mutable_accountcheck();
    check->set_id(UserInfo::ID());
    check->set_loginkey(UserInfo::Code);
    check->mutable_clientversion()->set_storetype(storeType);
    check->mutable_clientversion()->set_version(ReportedVersion(Device::Info().appVersion));
    return Send(OneMessage::ACCOUNTCHECK, message);
}

Kind NWMgrSender::AccountCheckExtend() {
    return SendEnvelope(OneMessage::ACCOUNTCHECKEXTEND);
}

Kind NWMgrSender::AccountCheck2() {
    return SendEnvelope(OneMessage::ACCOUNTCHECK2);
}

Kind NWMgrSender::Reconnect() {
    OneMessage message;
    message.mutable_reconnect()->set_id(UserInfo::account.id());
    message.mutable_reconnect()->set_loginkey(UserInfo::account.loginkey());
    return Send(OneMessage::RECONNECT, message);
}

Kind NWMgrSender::Send_LoginConnectCheck(LoginType loginType, const std::string& id) {
    OneMessage message;
    auto* request = message.mutable_accountconnectcheck();
    request->set_logintype(loginType);
    request->set_id(id);
    return Send(OneMessage::ACCOUNTCONNECTCHECK, message);
}

Kind NWMgrSender::Send_LoginConnect(LoginType loginType, const std::string& id, const std::string& auth) {
    OneMessage message;
    auto* request = message.mutable_accountconnect();
    request->set_logintype(loginType);
    request->set_id(id);
    request->set_code(auth);
    return Send(OneMessage::ACCOUNTCONNECT, message);
}

Kind NWMgrSender::NameCreate(const std::string& name) {
    OneMessage message;
    message.mutable_namecreate()->set_name(name);
    return Send(OneMessage::NAMECREATE, message);
}

Kind NWMgrSender::NameChange(const std::string& name) {
    OneMessage message;
    message.mutable_changename()->set_name(name);
    return Send(OneMessage::CHANGENAME, message);
}

Kind NWMgrSender::SendTerms(std::span<const int64_t> consentDate) {
    OneMessage message;
    Fill(message.mutable_pushinfo()->mutable_consentdate(), consentDate);
    return Send(OneMessage::PUSHINFO, message);
}

Kind NWMgrSender::Send_Push(std::span<const int64_t> consentDatas) {
    return SendTerms(consentDatas.first(std::min(consentDatas.size(), kConsentCount)));
}

Kind NWMgrSender::UpdateTutorial(int idx) {
    OneMessage message;
    message.mutable_updatetutorial()->set_index(idx);
    return Send(OneMessage::UPDATETUTORIAL, message);
}

Kind NWMgrSender::SkipTutorial(bool isSkip) {
    OneMessage message;
    message.mutable_skiptutorial()->set_isskp(isSkip);
    return Send(OneMessage::SKIPTUTORIAL, message);
}

Kind NWMgrSender::DeleteAccount() {
    return SendEmpty(OneMessage::DELACCOUNT);
}

Kind NWMgrSender::Coupon(const std::string& code) {
    OneMessage message;
    message.mutable_coupon()->set_code(code);
    return Send(OneMessage::COUPON, message);
}

Kind NWMgrSender::Send_Cheat(int requestId, int requestCount) {
    OneMessage message;
    *message.mutable_cheat()->mutable_itemcontent() = MakeItem(requestId, requestCount);
    return Send(OneMessage::CHEAT, message);
}

Kind NWMgrSender::StageStart(int stage, bool isCash, const std::vector<int>& itemIds) {
    OneMessage message;
    auto* request = message.mutable_stagestart();
    request->set_stageid(stage);
    request->set_iscash(isCash);
    Fill(request->mutable_unlimiteditemid(), itemIds);
    return Send(OneMessage::STAGESTART, message);
}

Kind NWMgrSender::StageClear(int stageId, int medal, int score, int64_t playTime, int64_t extendPlayTime) {
    OneMessage message;
    auto* request = message.mutable_stageclear();
    request->set_stageid(stageId);
    request->set_medal(medal);
    request->set_score(score);
    request->set_playtime(playTime);
    request->set_extendplaytime(extendPlayTime);
    return Send(OneMessage::STAGECLEAR, message);
}

Kind NWMgrSender::StageClearAdReward(int stageId) {
    OneMessage message;
    auto* request = message.mutable_stageclearadreward();
    request->set_processtype(kOrdinaryStage);
    request->set_stageid(stageId);
    return Send(OneMessage::STAGECLEARADREWARD, message);
}

Kind NWMgrSender::StageClearAdReward(const std::string& stageUuid) {
    OneMessage message;
    auto* request = message.mutable_stageclearadreward();
    request->set_processtype(kPlayerMadeStage);
    request->set_stageuuid(stageUuid);
    return Send(OneMessage::STAGECLEARADREWARD, message);
}

Kind NWMgrSender::Stageitemuse(SIProcessType processType, int id, int consumCount) {
    OneMessage message;
    auto* request = message.mutable_stageitemuse();
    request->set_processtype(static_cast<int>(processType));
    *request->mutable_useitem() = MakeItem(id, consumCount);
    return Send(OneMessage::STAGEITEMUSE, message);
}

Kind NWMgrSender::StageFriendData(int stage) {
    OneMessage message;
    message.mutable_stagefrienddata()->set_stageid(stage);
    return Send(OneMessage::STAGEFRIENDDATA, message);
}

Kind NWMgrSender::BuyBigStage(int stage, bool isCash) {
    OneMessage message;
    auto* request = message.mutable_exstagebuy();
    request->set_stageid(stage);
    request->set_iscash(isCash);
    return Send(OneMessage::EXSTAGEBUY, message);
}

Kind NWMgrSender::PlayedStageReset(int stageid) {
    OneMessage message;
    message.mutable_playedstagereset()->set_stageid(stageid);
    return Send(OneMessage::PLAYEDSTAGERESET, message);
}

Kind NWMgrSender::UnlockChapter(int buyType, int chapterIndex) {
    OneMessage message;
    auto* request = message.mutable_unlockchapter();
    request->set_chapid(chapterIndex);
    request->set_buytype(buyType);
    return Send(OneMessage::UNLOCKCHAPTER, message);
}

Kind NWMgrSender::InstallSkill(int id, int slot) {
    OneMessage message;
    auto* request = message.mutable_installskill();
    request->set_id(id);
    request->set_installloc(slot);
    return Send(OneMessage::INSTALLSKILL, message);
}

Kind NWMgrSender::SkillUse(int id) {
    OneMessage message;
    message.mutable_skilluse()->set_id(id);
    return Send(OneMessage::SKILLUSE, message);
}

Kind NWMgrSender::YarnExpApply(int yarnId, const std::vector<ItemContent>& potionItems) {
    OneMessage message;
    auto* request = message.mutable_yarnexpapply();
    request->set_id(yarnId);
    Fill(request->mutable_useitem(), potionItems);
    return Send(OneMessage::YARNEXPAPPLY, message);
}

Kind NWMgrSender::CollectionUpgrade(int collectionID) {
    OneMessage message;
    message.mutable_collectionupgrade()->set_id(collectionID);
    return Send(OneMessage::COLLECTIONUPGRADE, message);
}

Kind NWMgrSender::CreateGift(const std::vector<ItemContent>& useItem) {
    OneMessage message;
    Fill(message.mutable_creategift()->mutable_useitem(), useItem);
    return Send(OneMessage::CREATEGIFT, message);
}

Kind NWMgrSender::YarnFavorability(int yarnID, int type, int carIndex, const std::vector<ItemContent>& useItem) {
    OneMessage message;
    auto* request = message.mutable_yarnfavorability();
    request->set_yarnid(yarnID);
    request->set_type(type);
    request->set_campingcarid(carIndex);
    Fill(request->mutable_useitem(), useItem);
    return Send(OneMessage::YARNFAVORABILITY, message);
}

Kind NWMgrSender::RouletteAction(int drawType) {
    OneMessage message;
    message.mutable_yarndraw()->set_drawtype(drawType);
    return Send(OneMessage::YARNDRAW, message);
}

Kind NWMgrSender::CombineAction(int type, bool isViewAd, const std::vector<int>& useYarnId) {
    OneMessage message;
    auto* request = message.mutable_yarncombine();
    request->set_isviewad(isViewAd);
    request->set_type(type);
    Fill(request->mutable_useyarnid(), useYarnId);
    return Send(OneMessage::YARNCOMBINE, message);
}

Kind NWMgrSender::Send_ShopBuy(int id) {
    OneMessage message;
    auto* request = message.mutable_shopbuy();
    request->set_id(id);
    request->set_timems(UserInfo::nowServerMs());
    return Send(OneMessage::SHOPBUY, message);
}

Kind NWMgrSender::AdViewReward(int id) {
    OneMessage message;
    auto* request = message.mutable_adviewreward();
    request->set_id(id);
    request->set_day(UserInfo::nowDay());
    return Send(OneMessage::ADVIEWREWARD, message);
}

Kind NWMgrSender::AttendanceCheck() {
    return SendEmpty(OneMessage::ATTENDANCECHECK);
}

Kind NWMgrSender::Send_LobbyCheck() {
    return SendEmpty(OneMessage::LOBBYCHECK);
}

Kind NWMgrSender::Send_MailRewardReceive(int64_t uuid) {
    return Send_MailRewardReceive(std::vector{uuid});
}

Kind NWMgrSender::Send_MailRewardReceive(const std::vector<int64_t>& receiveTime) {
    OneMessage message;
    Fill(message.mutable_mailrewardreceive()->mutable_uuid(), receiveTime);
    return Send(OneMessage::MAILREWARDRECEIVE, message);
}

Kind NWMgrSender::FriendList(OneMessage::FriendListType listType) {
    OneMessage message;
    message.mutable_friendlist()->set_listtype(listType);
    return Send(OneMessage::FRIENDLIST, message);
}

Kind NWMgrSender::FriendSearch(OneMessage::SearchType searchType, const std::string& findValue) {
    OneMessage message;
    auto* request = message.mutable_friendsearch();
    request->set_searchtype(searchType);
    request->set_findvalue(findValue);
    return Send(OneMessage::FRIENDSEARCH, message);
}

Kind NWMgrSender::FriendAction(OneMessage::FriendActionType actionType, const std::string& targetUuid,
                               const std::string& inviteValue) {
    OneMessage message;
    auto* request = message.mutable_friendaction();
    request->set_actiontype(actionType);
    request->set_targetuuid(targetUuid);
    request->set_invitevalue(inviteValue);
    return Send(OneMessage::FRIENDACTION, message);
}

Kind NWMgrSender::MissionProgress(const std::vector<Achieve>& achieves) {
    OneMessage message;
    Fill(message.mutable_missionprogress()->mutable_achieve(), achieves);
    return Send(OneMessage::MISSIONPROGRESS, message);
}

Kind NWMgrSender::MissionReward(int missionId) {
    OneMessage message;
    auto* request = message.mutable_missionreward();
    request->set_day(UserInfo::nowDay());
    request->set_id(missionId);
    return Send(OneMessage::MISSIONREWARD, message);
}

Kind NWMgrSender::GetPassReward(bool isFree) {
    OneMessage message;
    auto* request = message.mutable_expreward();
    request->set_season(UserInfo::seasonInfo().seasonid());
    request->set_isfree(isFree);
    return Send(OneMessage::EXPREWARD, message);
}

Kind NWMgrSender::CustomStageRegister(const std::string& name, int difficulty, int size, int regCostType,
                                      int powerRegType, std::span<const uint8_t> compressedData, bool isPhoto) {
    OneMessage message;
    auto* request = message.mutable_customstageregister();
    request->set_name(name);
    request->set_lv(difficulty);
    request->set_size(size);
    request->set_regcosttype(regCostType);
    request->set_powerregtype(powerRegType);
    request->set_file(compressedData.data(), compressedData.size());
    request->set_ispicture(isPhoto);
    return Send(OneMessage::CUSTOMSTAGEREGISTER, message);
}

Kind NWMgrSender::GetCustomStageDetail(const std::string& stageUuid) {
    OneMessage message;
    message.mutable_customstagedetail()->set_uuid(stageUuid);
    return Send(OneMessage::CUSTOMSTAGEDETAIL, message);
}

Kind NWMgrSender::StartCustomStage(const std::string& stageUuid, const std::vector<int>& itemIds) {
    OneMessage message;
    auto* request = message.mutable_customstagestart();
    request->set_uuid(stageUuid);
    Fill(request->mutable_unlimiteditemid(), itemIds);
    return Send(OneMessage::CUSTOMSTAGESTART, message);
}

Kind NWMgrSender::ClearCustomStage(const std::string& stageUuid, int medal, int64_t playTime, int64_t extendPlayTime) {
    OneMessage message;
    auto* request = message.mutable_customstageclear();
    request->set_uuid(stageUuid);
    request->set_medal(medal);
    request->set_playtime(playTime);
    request->set_extendplaytime(extendPlayTime);
    return Send(OneMessage::CUSTOMSTAGECLEAR, message);
}

Kind NWMgrSender::VoteCustomStage(const std::string& stageUuid, bool upvote) {
    OneMessage message;
    auto* request = message.mutable_customstagevote();
    request->set_uuid(stageUuid);
    request->set_isvote(upvote);
    return Send(OneMessage::CUSTOMSTAGEVOTE, message);
}

Kind NWMgrSender::ReportCustomStage(const std::string& stageUuid) {
    OneMessage message;
    message.mutable_customstagereport()->set_uuid(stageUuid);
    return Send(OneMessage::CUSTOMSTAGEREPORT, message);
}

Kind NWMgrSender::CustomStageDelete(const std::string& uuid) {
    OneMessage message;
    message.mutable_customstagedelete()->set_uuid(uuid);
    return Send(OneMessage::CUSTOMSTAGEDELETE, message);
}

Kind NWMgrSender::PaletteUnlcok(int type, int paletteId) {
    OneMessage message;
    auto* request = message.mutable_paletteunlock();
    request->set_type(type);
    request->set_paletteid(paletteId);
    return Send(OneMessage::PALETTEUNLOCK, message);
}

Kind NWMgrSender::CustomStageCanvasReset() {
    return SendEmpty(OneMessage::CUSTOMSTAGECANVASRESET);
}

Kind NWMgrSender::UserGallery(const std::string& userUuid) {
    OneMessage message;
    message.mutable_usergallery()->set_useruuid(userUuid);
    return Send(OneMessage::USERGALLERY, message);
}

Kind NWMgrSender::ShowRoom() {
    return SendEmpty(OneMessage::GRANDPRIX);
}

Kind NWMgrSender::GrandPrix(int season) {
    OneMessage message;
    message.mutable_bestgrandprix()->set_season(season);
    return Send(OneMessage::BESTGRANDPRIX, message);
}

Kind NWMgrSender::CampingCarBuy(int colorIdx) {
    OneMessage message;
    message.mutable_campingcarbuy()->set_coloridx(colorIdx);
    return Send(OneMessage::CAMPINGCARBUY, message);
}

Kind NWMgrSender::CampingCarAreaExtend(int trailerIndex) {
    OneMessage message;
    message.mutable_campingcarareaextend()->set_caridx(trailerIndex);
    return Send(OneMessage::CAMPINGCARAREAEXTEND, message);
}

Kind NWMgrSender::CampingCarConfirm(int carIdx, const std::vector<std::string>& returnFurniture,
                                    const std::vector<FurnitureInfo>& modFurniture,
                                    const std::optional<FurnitureInfo>& modYarn) {
    OneMessage message;
    auto* request = message.mutable_campingcarconfirm();
    request->set_caridx(carIdx);
    Fill(request->mutable_returnfurniture(), returnFurniture);
    Fill(request->mutable_modifyfurniture(), modFurniture);
    if (modYarn) *request->mutable_yarndeployinfo() = *modYarn;
    return Send(OneMessage::CAMPINGCARCONFIRM, message);
}

Kind NWMgrSender::CampingCarDeployData(const std::string& uuid) {
    OneMessage message;
    message.mutable_campingcardeploydata()->set_useruuid(uuid);
    return Send(OneMessage::CAMPINGCARDEPLOYDATA, message);
}

Kind NWMgrSender::CampingCarColorBuy(int carIdx, int colorIdx) {
    OneMessage message;
    auto* request = message.mutable_campingcarcolorbuy();
    request->set_type(kColorPurchase);
    request->set_caridx(carIdx);
    request->set_coloridx(colorIdx);
    return Send(OneMessage::CAMPINGCARCOLORBUY, message);
}

Kind NWMgrSender::CampingCarDecorate(int carIdx, int type, int colorIdx, int bgIdx) {
    OneMessage message;
    auto* request = message.mutable_campingcardecorate();
    request->set_caridx(carIdx);
    request->set_type(type);
    request->set_coloridx(colorIdx);
    request->set_bgidx(bgIdx);
    return Send(OneMessage::CAMPINGCARDECORATE, message);
}

Kind NWMgrSender::Campingcarallreturn(int carIdx) {
    OneMessage message;
    message.mutable_campingcarallreturn()->set_caridx(carIdx);
    return Send(OneMessage::CAMPINGCARALLRETURN, message);
}

Kind NWMgrSender::CampingCarBgBuy(int type, int bgIdx) {
    OneMessage message;
    auto* request = message.mutable_campingcarbgbuy();
    request->set_type(type);
    request->set_bgidx(bgIdx);
    return Send(OneMessage::CAMPINGCARBGBUY, message);
}

Kind NWMgrSender::OpenFurnitureBox(int priceType, const std::string& uuid) {
    OneMessage message;
    auto* request = message.mutable_openfurniturebox();
    request->set_type(priceType);
    request->set_uuid(uuid);
    return Send(OneMessage::OPENFURNITUREBOX, message);
}

Kind NWMgrSender::FurnitureBoxRemove(const std::vector<std::string>& furnitureBoxIds) {
    OneMessage message;
    Fill(message.mutable_furnitureboxremove()->mutable_uuid(), furnitureBoxIds);
    return Send(OneMessage::FURNITUREBOXREMOVE, message);
}

Kind NWMgrSender::FurnitureCombine(bool isViewAd, int type, const std::vector<std::string>& baseUuidList,
                                   const std::string& kinduuid, const std::string& typeuuid) {
    OneMessage message;
    auto* request = message.mutable_furniturecombine();
    request->set_isviewad(isViewAd);
    request->set_type(type);
    Fill(request->mutable_baseuuidlist(), baseUuidList);
    request->set_addkinduuid(kinduuid);
    request->set_addtypeuuid(typeuuid);
    return Send(OneMessage::FURNITURECOMBINE, message);
}

Kind NWMgrSender::FurnitureCombineReform(const std::string& uuid) {
    OneMessage message;
    message.mutable_furniturecombinereform()->set_furnitureuuid(uuid);
    return Send(OneMessage::FURNITURECOMBINEREFORM, message);
}

Kind NWMgrSender::MatchingJoin(GameMode gameMode) {
    OneMessage message;
    message.mutable_matchingjoin()->set_type(gameMode);
    return Send(OneMessage::MATCHINGJOIN, message);
}

Kind NWMgrSender::MatchingCancel() {
    return SendEnvelope(OneMessage::MATCHINGCANCEL);
}

Kind NWMgrSender::BVersioncheck(int version) {
    return VersionCheck(version);
}

Kind NWMgrSender::Battlejoin(const std::string& guid, int roomId) {
    OneMessage message;
    auto* request = message.mutable_battlejoin();
    request->set_guid(guid);
    request->set_roomid(roomId);
    return Send(OneMessage::BATTLEJOIN, message);
}

Kind NWMgrSender::BPlaydata(int clearNum) {
    OneMessage message;
    message.mutable_playdata()->set_clearnum(clearNum);
    return Send(OneMessage::PLAYDATA, message);
}

Kind NWMgrSender::SendBattleOut(int roomId) {
    OneMessage message;
    auto* request = message.mutable_battleout();
    request->set_guid(UserInfo::Uuid());
    request->set_roomid(roomId);
    return Send(OneMessage::BATTLEOUT, message);
}
