/*
 * Turns a call's arguments, with a few values read from UserInfo and Device, into one protocol
 * message and queues it on the connector. Most methods fill a request body and move it into Send,
 * which finds the kind belonging to that body's type, puts the body in a OneMessage and passes it
 * to Write. Kinds that need no body take the shorter way through SendEnvelope, and Ping writes a
 * buffer it has kept. The returned kind comes back even when no connector is set, so it is no
 * proof that anything was sent.
 */
#include "net/NWMgrSender.h"

#include "engine/device/Device.h"
#include "net/Connector.h"
#include "state/UserInfo.h"

using Kind = NWMgrSender::Kind;

namespace {

constexpr size_t kReportedPatchDigits = 2;
// Upper bound on the dates that Send_Push passes on. SendTerms itself has no bound.
constexpr size_t kConsentCount = 2;
// Goes out as processtype with stageid filled, while kPlayerMadeStage goes out with stageuuid
// filled. Both numbers are part of the message, so changing one changes what the server is told.
constexpr int kOrdinaryStage = 0;
constexpr int kPlayerMadeStage = 1;
constexpr int kColorPurchase = 1;
/// The first message on a connection is enciphered: the servers count only a peer that holds their key as signing in,
/// and keep room for it however many others connect.
constexpr bool kOpensConnection = true;

// Appends copies of the values to a repeated field, in their order and with duplicates kept. An
// empty range adds nothing and the request still goes out. A second call on the same field adds to
// the first instead of replacing it.
template <class Field, class Range>
void Fill(Field* field, const Range& values) {
    field->Add(values.begin(), values.end());
}

}  // namespace

// The null test comes first, so a sender without a connector answers false instead of calling
// through a null pointer.
bool NWMgrSender::IsConnect() const {
    return cnt && cnt->IsConnect();
}

// For "1.4.123" the last point is at 3, so 3 + 1 + 2 = 6 characters remain: "1.4.12". For "1.4.7"
// the length 6 exceeds the string and substr returns all of it. The case without a point has to be
// caught first: npos + 1 + 2 wraps round to 2, which would cut "2024" down to "20".
std::string NWMgrSender::ReportedVersion(const std::string& appVersion) {
    const size_t lastPoint = appVersion.rfind('.');
    return lastPoint == std::string::npos ? appVersion : appVersion.substr(0, lastPoint + 1 + kReportedPatchDigits);
}

// The last step for every message but the ping. The kind is stamped here, so callers of Write need
// not set it and can't send a body under a kind other than the one they return.
Kind NWMgrSender::Write(Kind kind, OneMessage& message, bool isSecurity) {
    message.set_type(kind);
    // With no connector the message is dropped, yet the kind is returned as usual. A caller that
    // then waits for the reply learns of it only when that wait is lost.
    if (cnt) cnt->Write(message, isSecurity);
    return kind;
}

// Leaves the sub-message unset, so the type is all that is sent. Send differs even for an empty
// body, because asking for the mutable sub-message marks it as present.
Kind NWMgrSender::SendEnvelope(Kind kind) {
    OneMessage message;
    return Write(kind, message);
}

// The message is converted on the first ping and the same buffer is written for each later one. It
// must therefore hold nothing that changes between pings: a time put in here would stay that of
// the first ping.
Kind NWMgrSender::Ping() {
    // Has to precede the conversion too, since the connector is what makes the buffer.
    if (!cnt) return OneMessage::PING;
    if (!pingBuff) {
        OneMessage message;
        message.set_type(OneMessage::PING);
        // Creates the empty body, which marks it as present. Without this line the message would
        // carry its type alone.
        message.mutable_ping();
        pingBuff = cnt->ToConvertBuff(message, false);
    }
    cnt->Write(*pingBuff);
    return OneMessage::PING;
}

Kind NWMgrSender::VersionCheck(int version) {
    OneMessage::VersionCheck request;
    request.set_version(version);
    return Send(std::move(request), kOpensConnection);
}

// The device model is read here and not passed in. The id, key and auth code go enciphered whether
// or not this is the first message on the connection.
Kind NWMgrSender::Login(LoginType loginType, OneMessage::DeviceType devType, const std::string& id, int64_t key,
                        const std::string& auth, OneMessage::StoreType storeType) {
    OneMessage::Login login;
    login.set_id(id);
    login.set_key(key);
    login.set_logintype(loginType);
    login.set_storetype(storeType);
    login.set_devicetype(devType);
    login.set_code(auth);
    login.set_model(Device::Info().model);
    return Send(std::move(login), true);
}

// Signs in with the id and code held directly in UserInfo, so both must be set before the call.
Kind NWMgrSender::AccountCheck(OneMessage::StoreType storeType) {
    OneMessage::AccountCheck check;
    check.set_id(UserInfo::ID());
    check.set_loginkey(UserInfo::Code);
    // Both calls of mutable_clientversion return the same sub-message, so store type and version
    // end up side by side in one clientversion.
    check.mutable_clientversion()->set_storetype(storeType);
    check.mutable_clientversion()->set_version(ReportedVersion(Device::Info().appVersion));
    return Send(std::move(check), kOpensConnection);
}

Kind NWMgrSender::AccountCheckExtend() {
    return SendEnvelope(OneMessage::ACCOUNTCHECKEXTEND);
}

Kind NWMgrSender::AccountCheck2() {
    return SendEnvelope(OneMessage::ACCOUNTCHECK2);
}

// Takes its id and key from UserInfo::account, not from the ID and Code that AccountCheck sends.
// The account must therefore have been filled before a reconnect.
Kind NWMgrSender::Reconnect() {
    OneMessage::Reconnect request;
    request.set_id(UserInfo::account.id());
    request.set_loginkey(UserInfo::account.loginkey());
    return Send(std::move(request), kOpensConnection);
}

Kind NWMgrSender::Send_LoginConnectCheck(LoginType loginType, const std::string& id) {
    OneMessage::AccountConnectCheck request;
    request.set_logintype(loginType);
    request.set_id(id);
    return Send(std::move(request));
}

// Sends the fields of Send_LoginConnectCheck plus the auth code, under another kind. Nothing here
// ties the two together, so checking before connecting is up to the caller.
Kind NWMgrSender::Send_LoginConnect(LoginType loginType, const std::string& id, const std::string& auth) {
    OneMessage::AccountConnect request;
    request.set_logintype(loginType);
    request.set_id(id);
    request.set_code(auth);
    return Send(std::move(request));
}

Kind NWMgrSender::NameCreate(const std::string& name) {
    OneMessage::NameCreate request;
    request.set_name(name);
    return Send(std::move(request));
}

// Has the same single field as NameCreate but a kind of its own, so a wait begun for one is not
// ended by the other's reply.
Kind NWMgrSender::NameChange(const std::string& name) {
    OneMessage::ChangeName request;
    request.set_name(name);
    return Send(std::move(request));
}

// Copies every date of the span in the given order. The caller's array need only last until this
// returns.
Kind NWMgrSender::SendTerms(std::span<const int64_t> consentDate) {
    OneMessage::PushInfo request;
    Fill(request.mutable_consentdate(), consentDate);
    return Send(std::move(request));
}

// span::first requires a count no larger than the span, hence the min. Five dates are cut to the
// first two, one date stays one, and an empty span sends a request without dates.
Kind NWMgrSender::Send_Push(std::span<const int64_t> consentDatas) {
    return SendTerms(consentDatas.first(std::min(consentDatas.size(), kConsentCount)));
}

Kind NWMgrSender::UpdateTutorial(int idx) {
    OneMessage::UpdateTutorial request;
    request.set_index(idx);
    return Send(std::move(request));
}

Kind NWMgrSender::SkipTutorial(bool isSkip) {
    OneMessage::SkipTutorial request;
    request.set_isskp(isSkip);
    return Send(std::move(request));
}

// The request leaves at once, so any question to the player has to come before this call.
Kind NWMgrSender::DeleteAccount() {
    return Send(OneMessage::DelAccount());
}

Kind NWMgrSender::Coupon(const std::string& code) {
    OneMessage::Coupon request;
    request.set_code(code);
    return Send(std::move(request));
}

Kind NWMgrSender::Send_Cheat(int requestId, int requestCount) {
    OneMessage::Cheat request;
    *request.mutable_itemcontent() = MakeItem(requestId, requestCount);
    return Send(std::move(request));
}

// The item ids go to the field for unlimited items. With the default empty list the stage is
// started without naming any.
Kind NWMgrSender::StageStart(int stage, bool isCash, const std::vector<int>& itemIds) {
    OneMessage::StageStart request;
    request.set_stageid(stage);
    request.set_iscash(isCash);
    Fill(request.mutable_unlimiteditemid(), itemIds);
    return Send(std::move(request));
}

// Medal and score are neighbouring ints, so swapping them compiles without a word. The two times
// are sent separately and in the caller's unit, with no conversion here.
Kind NWMgrSender::StageClear(int stageId, int medal, int score, int64_t playTime, int64_t extendPlayTime) {
    OneMessage::StageClear request;
    request.set_stageid(stageId);
    request.set_medal(medal);
    request.set_score(score);
    request.set_playtime(playTime);
    request.set_extendplaytime(extendPlayTime);
    return Send(std::move(request));
}

// The overload is chosen by the argument's type: a number means an ordinary stage, a string a
// player-made one. Each sets processtype to match the one id field it fills.
Kind NWMgrSender::StageClearAdReward(int stageId) {
    OneMessage::StageClearAdReward request;
    request.set_processtype(kOrdinaryStage);
    request.set_stageid(stageId);
    return Send(std::move(request));
}

Kind NWMgrSender::StageClearAdReward(const std::string& stageUuid) {
    OneMessage::StageClearAdReward request;
    request.set_processtype(kPlayerMadeStage);
    request.set_stageuuid(stageUuid);
    return Send(std::move(request));
}

// The enumerator's position is what is sent: Normal is 0, Beads 1 and AD 2. Reordering
// SIProcessType or inserting a value in the middle would change the meaning of requests.
Kind NWMgrSender::Stageitemuse(SIProcessType processType, int id, int consumCount) {
    OneMessage::StageItemUse request;
    request.set_processtype(static_cast<int>(processType));
    *request.mutable_useitem() = MakeItem(id, consumCount);
    return Send(std::move(request));
}

Kind NWMgrSender::StageFriendData(int stage) {
    OneMessage::StageFriendData request;
    request.set_stageid(stage);
    return Send(std::move(request));
}

Kind NWMgrSender::BuyBigStage(int stage, bool isCash) {
    OneMessage::ExStageBuy request;
    request.set_stageid(stage);
    request.set_iscash(isCash);
    return Send(std::move(request));
}

Kind NWMgrSender::PlayedStageReset(int stageid) {
    OneMessage::PlayedStageReset request;
    request.set_stageid(stageid);
    return Send(std::move(request));
}

// The buy type comes first and the chapter second. Both are ints, so the compiler does not notice
// them swapped.
Kind NWMgrSender::UnlockChapter(int buyType, int chapterIndex) {
    OneMessage::UnlockChapter request;
    request.set_chapid(chapterIndex);
    request.set_buytype(buyType);
    return Send(std::move(request));
}

Kind NWMgrSender::InstallSkill(int id, int slot) {
    OneMessage::InstallSkill request;
    request.set_id(id);
    request.set_installloc(slot);
    return Send(std::move(request));
}

Kind NWMgrSender::SkillUse(int id) {
    OneMessage::SkillUse request;
    request.set_id(id);
    return Send(std::move(request));
}

// Several potions go in one request, each with its own count, so a reply covers the whole list.
Kind NWMgrSender::YarnExpApply(int yarnId, const std::vector<ItemContent>& potionItems) {
    OneMessage::YarnExpApply request;
    request.set_id(yarnId);
    Fill(request.mutable_useitem(), potionItems);
    return Send(std::move(request));
}

Kind NWMgrSender::CollectionUpgrade(int collectionID) {
    OneMessage::CollectionUpgrade request;
    request.set_id(collectionID);
    return Send(std::move(request));
}

Kind NWMgrSender::CreateGift(const std::vector<ItemContent>& useItem) {
    OneMessage::CreateGift request;
    Fill(request.mutable_useitem(), useItem);
    return Send(std::move(request));
}

// Item use is optional: the list is empty by default and then only the yarn, type and trailer are
// sent. The value named carIndex travels in campingcarid.
Kind NWMgrSender::YarnFavorability(int yarnID, int type, int carIndex, const std::vector<ItemContent>& useItem) {
    OneMessage::YarnFavorability request;
    request.set_yarnid(yarnID);
    request.set_type(type);
    request.set_campingcarid(carIndex);
    Fill(request.mutable_useitem(), useItem);
    return Send(std::move(request));
}

Kind NWMgrSender::RouletteAction(int drawType) {
    OneMessage::YarnDraw request;
    request.set_drawtype(drawType);
    return Send(std::move(request));
}

// Takes type before isViewAd, the reverse of FurnitureCombine. Since bool and int convert into
// each other, a swapped call compiles: CombineAction(true, 3) would send type 1 with isviewad
// true.
Kind NWMgrSender::CombineAction(int type, bool isViewAd, const std::vector<int>& useYarnId) {
    OneMessage::YarnCombine request;
    request.set_isviewad(isViewAd);
    request.set_type(type);
    Fill(request.mutable_useyarnid(), useYarnId);
    return Send(std::move(request));
}

// Stamps the purchase with UserInfo's server time in milliseconds, read as the request is built.
// Two calls for the same id can thus differ in their time.
Kind NWMgrSender::Send_ShopBuy(int id) {
    OneMessage::ShopBuy request;
    request.set_id(id);
    request.set_timems(UserInfo::nowServerMs());
    return Send(std::move(request));
}

// The day is read at the moment of the call, not when the ad began, so a call just after the day
// changes names the new day.
Kind NWMgrSender::AdViewReward(int id) {
    OneMessage::AdViewReward request;
    request.set_id(id);
    request.set_day(UserInfo::nowDay());
    return Send(std::move(request));
}

Kind NWMgrSender::AttendanceCheck() {
    return Send(OneMessage::AttendanceCheck());
}

Kind NWMgrSender::Send_LobbyCheck() {
    return Send(OneMessage::LobbyCheck());
}

// The braces build a list with one element, so 42 becomes [42]. The vector argument then selects
// the other overload, which keeps this from calling itself.
Kind NWMgrSender::Send_MailRewardReceive(int64_t uuid) {
    return Send_MailRewardReceive(std::vector{uuid});
}

// The values are sent as mail uuids, whatever the parameter is called. Passing times here would
// name the wrong mails.
Kind NWMgrSender::Send_MailRewardReceive(const std::vector<int64_t>& receiveTime) {
    OneMessage::MailRewardReceive request;
    Fill(request.mutable_uuid(), receiveTime);
    return Send(std::move(request));
}

Kind NWMgrSender::FriendList(OneMessage::FriendListType listType) {
    OneMessage::FriendList request;
    request.set_listtype(listType);
    return Send(std::move(request));
}

// The text is sent just as given, and searchType tells the server what it stands for, so the two
// must be chosen together.
Kind NWMgrSender::FriendSearch(OneMessage::SearchType searchType, const std::string& findValue) {
    OneMessage::FriendSearch request;
    request.set_searchtype(searchType);
    request.set_findvalue(findValue);
    return Send(std::move(request));
}

// The invite value is empty unless the caller gives one, and the field is set either way.
Kind NWMgrSender::FriendAction(OneMessage::FriendActionType actionType, const std::string& targetUuid,
                               const std::string& inviteValue) {
    OneMessage::FriendAction request;
    request.set_actiontype(actionType);
    request.set_targetuuid(targetUuid);
    request.set_invitevalue(inviteValue);
    return Send(std::move(request));
}

Kind NWMgrSender::MissionProgress(const std::vector<Achieve>& achieves) {
    OneMessage::MissionProgress request;
    Fill(request.mutable_achieve(), achieves);
    return Send(std::move(request));
}

// Like AdViewReward, names the day of the call along with the id.
Kind NWMgrSender::MissionReward(int missionId) {
    OneMessage::MissionReward request;
    request.set_day(UserInfo::nowDay());
    request.set_id(missionId);
    return Send(std::move(request));
}

// The season is the one UserInfo holds at this moment, so seasonInfo must be up to date before a
// reward is claimed.
Kind NWMgrSender::GetPassReward(bool isFree) {
    OneMessage::ExpReward request;
    request.set_season(UserInfo::seasonInfo().seasonid());
    request.set_isfree(isFree);
    return Send(std::move(request));
}

Kind NWMgrSender::CustomStageRegister(const std::string& name, int difficulty, int size, int regCostType,
                                      int powerRegType, std::span<const uint8_t> compressedData, bool isPhoto) {
    OneMessage::CustomStageRegister request;
    request.set_name(name);
    request.set_lv(difficulty);
    request.set_size(size);
    request.set_regcosttype(regCostType);
    request.set_powerregtype(powerRegType);
    // Pointer and length are passed together, so zero bytes inside the compressed data are kept.
    // The bytes are copied into the message, and the caller may release its buffer afterwards.
    request.set_file(compressedData.data(), compressedData.size());
    request.set_ispicture(isPhoto);
    return Send(std::move(request));
}

Kind NWMgrSender::GetCustomStageDetail(const std::string& stageUuid) {
    OneMessage::CustomStageDetail request;
    request.set_uuid(stageUuid);
    return Send(std::move(request));
}

// The counterpart of StageStart for a stage named by uuid; there is no cash flag to pass.
Kind NWMgrSender::StartCustomStage(const std::string& stageUuid, const std::vector<int>& itemIds) {
    OneMessage::CustomStageStart request;
    request.set_uuid(stageUuid);
    Fill(request.mutable_unlimiteditemid(), itemIds);
    return Send(std::move(request));
}

// Carries no score, unlike StageClear. Arguments in that method's order would put the score into
// the play time, as an int converts silently.
Kind NWMgrSender::ClearCustomStage(const std::string& stageUuid, int medal, int64_t playTime, int64_t extendPlayTime) {
    OneMessage::CustomStageClear request;
    request.set_uuid(stageUuid);
    request.set_medal(medal);
    request.set_playtime(playTime);
    request.set_extendplaytime(extendPlayTime);
    return Send(std::move(request));
}

// A false vote is also sent as a request; it does not mean that nothing happens.
Kind NWMgrSender::VoteCustomStage(const std::string& stageUuid, bool upvote) {
    OneMessage::CustomStageVote request;
    request.set_uuid(stageUuid);
    request.set_isvote(upvote);
    return Send(std::move(request));
}

Kind NWMgrSender::ReportCustomStage(const std::string& stageUuid) {
    OneMessage::CustomStageReport request;
    request.set_uuid(stageUuid);
    return Send(std::move(request));
}

Kind NWMgrSender::CustomStageDelete(const std::string& uuid) {
    OneMessage::CustomStageDelete request;
    request.set_uuid(uuid);
    return Send(std::move(request));
}

Kind NWMgrSender::PaletteUnlcok(int type, int paletteId) {
    OneMessage::PaletteUnlock request;
    request.set_type(type);
    request.set_paletteid(paletteId);
    return Send(std::move(request));
}

Kind NWMgrSender::CustomStageCanvasReset() {
    return Send(OneMessage::CustomStageCanvasReset());
}

Kind NWMgrSender::UserGallery(const std::string& userUuid) {
    OneMessage::UserGallery request;
    request.set_useruuid(userUuid);
    return Send(std::move(request));
}

Kind NWMgrSender::ShowRoom() {
    return Send(OneMessage::GrandPrix());
}

// Method and message names cross here: ShowRoom sends the GrandPrix body and this one sends
// BestGrandPrix. Wait on the returned kind and not on one guessed from the method's name.
Kind NWMgrSender::GrandPrix(int season) {
    OneMessage::BestGrandPrix request;
    request.set_season(season);
    return Send(std::move(request));
}

Kind NWMgrSender::CampingCarBuy(int colorIdx) {
    OneMessage::CampingCarBuy request;
    request.set_coloridx(colorIdx);
    return Send(std::move(request));
}

Kind NWMgrSender::CampingCarAreaExtend(int trailerIndex) {
    OneMessage::CampingCarAreaExtend request;
    request.set_caridx(trailerIndex);
    return Send(std::move(request));
}

// Sends one trailer's changes together: furniture taken back by uuid, furniture placed or altered
// with its full data, and at most one yarn. Either list may be empty.
Kind NWMgrSender::CampingCarConfirm(int carIdx, const std::vector<std::string>& returnFurniture,
                                    const std::vector<FurnitureInfo>& modFurniture,
                                    const std::optional<FurnitureInfo>& modYarn) {
    OneMessage::CampingCarConfirm request;
    request.set_caridx(carIdx);
    Fill(request.mutable_returnfurniture(), returnFurniture);
    Fill(request.mutable_modifyfurniture(), modFurniture);
    // The sub-message is created only when there is a yarn to place. Touching the mutable field
    // without one would mark it as present and send an empty placement.
    if (modYarn) *request.mutable_yarndeployinfo() = *modYarn;
    return Send(std::move(request));
}

Kind NWMgrSender::CampingCarDeployData(const std::string& uuid) {
    OneMessage::CampingCarDeployData request;
    request.set_useruuid(uuid);
    return Send(std::move(request));
}

// The type is fixed here, whereas CampingCarBgBuy leaves it to its caller.
Kind NWMgrSender::CampingCarColorBuy(int carIdx, int colorIdx) {
    OneMessage::CampingCarColorBuy request;
    request.set_type(kColorPurchase);
    request.set_caridx(carIdx);
    request.set_coloridx(colorIdx);
    return Send(std::move(request));
}

// Colour and background indices are both sent whatever the type, so the caller must supply a value
// for each.
Kind NWMgrSender::CampingCarDecorate(int carIdx, int type, int colorIdx, int bgIdx) {
    OneMessage::CampingCarDecorate request;
    request.set_caridx(carIdx);
    request.set_type(type);
    request.set_coloridx(colorIdx);
    request.set_bgidx(bgIdx);
    return Send(std::move(request));
}

Kind NWMgrSender::Campingcarallreturn(int carIdx) {
    OneMessage::CampingCarAllReturn request;
    request.set_caridx(carIdx);
    return Send(std::move(request));
}

Kind NWMgrSender::CampingCarBgBuy(int type, int bgIdx) {
    OneMessage::CampingCarBgBuy request;
    request.set_type(type);
    request.set_bgidx(bgIdx);
    return Send(std::move(request));
}

Kind NWMgrSender::OpenFurnitureBox(int priceType, const std::string& uuid) {
    OneMessage::OpenFurnitureBox request;
    request.set_type(priceType);
    request.set_uuid(uuid);
    return Send(std::move(request));
}

// Removes several boxes with one request and so with one reply for all of them.
Kind NWMgrSender::FurnitureBoxRemove(const std::vector<std::string>& furnitureBoxIds) {
    OneMessage::FurnitureBoxRemove request;
    Fill(request.mutable_uuid(), furnitureBoxIds);
    return Send(std::move(request));
}

// Here isViewAd precedes type, unlike in CombineAction. The base pieces go as a list, while the
// two added pieces have a field each and must not be mixed up.
Kind NWMgrSender::FurnitureCombine(bool isViewAd, int type, const std::vector<std::string>& baseUuidList,
                                   const std::string& kinduuid, const std::string& typeuuid) {
    OneMessage::FurnitureCombine request;
    request.set_isviewad(isViewAd);
    request.set_type(type);
    Fill(request.mutable_baseuuidlist(), baseUuidList);
    request.set_addkinduuid(kinduuid);
    request.set_addtypeuuid(typeuuid);
    return Send(std::move(request));
}

Kind NWMgrSender::FurnitureCombineReform(const std::string& uuid) {
    OneMessage::FurnitureCombineReform request;
    request.set_furnitureuuid(uuid);
    return Send(std::move(request));
}

Kind NWMgrSender::MatchingJoin(GameMode gameMode) {
    OneMessage::MatchingJoin request;
    request.set_type(gameMode);
    return Send(std::move(request));
}

// Names neither mode nor room, so it can't single out one of several joins.
Kind NWMgrSender::MatchingCancel() {
    return SendEnvelope(OneMessage::MATCHINGCANCEL);
}

// Sends the same message and returns the same kind as VersionCheck, enciphered likewise. Only the
// sender it is called on, and thus the connector, makes the difference.
Kind NWMgrSender::BVersioncheck(int version) {
    return VersionCheck(version);
}

// The guid comes from the caller, while SendBattleOut takes it from UserInfo::Uuid(). The room id
// must be given to both.
Kind NWMgrSender::Battlejoin(const std::string& guid, int roomId) {
    OneMessage::BattleJoin request;
    request.set_guid(guid);
    request.set_roomid(roomId);
    return Send(std::move(request));
}

Kind NWMgrSender::BPlaydata(int clearNum) {
    OneMessage::PlayData request;
    request.set_clearnum(clearNum);
    return Send(std::move(request));
}

Kind NWMgrSender::SendBattleOut(int roomId) {
    OneMessage::BattleOut request;
    request.set_guid(UserInfo::Uuid());
    request.set_roomid(roomId);
    return Send(std::move(request));
}
