#include "state/UserInfo.h"

#include <algorithm>
#include <vector>

#include "state/PlayerDataHost.h"
#include "state/gallery/StageDataCacheMgr.h"

namespace {

struct DailyAction {
    std::string key;
    Action action;
};

std::vector<DailyAction> dailyRefreshAction;

DailyAction* FindDailyAction(const std::string& key) {
    const auto found = std::ranges::find(dailyRefreshAction, key, &DailyAction::key);
    return found == dailyRefreshAction.end() ? nullptr : &*found;
}

// An action may close a page and so remove another action, which then must not run.
void RunDailyActions() {
    for (const auto snapshot = dailyRefreshAction; const DailyAction& entry : snapshot) {
        if (const DailyAction* current = FindDailyAction(entry.key)) Guarded([&] { Call(current->action); });
    }
}

}  // namespace

void UserInfo::Init() {
    RemoveUserInfo();
}

void UserInfo::ResetForNewRun() {
    static PlayerDataHost host;
    DataHost::Plug(&host);
    RemoveUserInfo();
    cacheMgr.reset();
    gapMS = 0;
    // A run keeps these through its returns to the title: whether the day's notices were shown, the stage last started
    // in each world, and the showroom's list.
    noticeCheck = false;
    PuzzleLastStage = ItemLastStage = LineLastStage = kNoStage;
    showRoomGallery.clear();
    // And what a run counts or was told of its day, it counts from nothing: the players' stages cleared today too.
    CustomPlayGameCnt = PlayGameCnt = DoublePointCnt = TimeOverCnt = 0;
    cleardUserStageUuid.clear();
    VersusContinue = false;
}

void UserInfo::RemoveUserInfo() {
    PlayerAccount::Clear();
    PlayerFriends::Clear();
    PlayerWallet::Clear();
    PlayerShop::Clear();
    PlayerYarns::Clear();
    PlayerFurniture::Clear();
    PlayerStages::Clear();
    PlayerMissions::Clear();
    PlayerGalleries::Clear();
    userMailDataList.clear();
    dailyRefreshAction.clear();
    DoublePointCnt = 0;
    IsTrailer = false;
    AbandonTimeSync();
}

void UserInfo::RemoveUserData() {
    if (RequestLoginType == OneMessage::LOGIN_NONE) DelUserID();
    DelUserKey();
    PlayerAccount::Clear();
}

void UserInfo::SetAccount(const OneMessage::AccountCheck& reply) {
    account = reply;
    isPatternKnown = false;
    PlayerWallet::LoadFromAccount();
    buffEffect.Clear();
    OpenedLineChapterIdx = account.linechapterinfo();
}

void UserInfo::SetAccountCheckExtend(const OneMessage::AccountCheckExtend& reply) {
    PlayerMissions::Load(reply.achieve());
    PlayerFurniture::Load(reply);
    UserDataSetting();
}

void UserInfo::SetAccount2(const OneMessage::AccountCheck2& reply) {
    PlayerAccount::TakeSecondReply(reply);
    PlayerStages::Load(reply);
    attendance = reply.attendance();
    PlayerFriends::Load(reply.friendlist());
    PlayerShop::Load(reply.shopbuyinfo());

    RenewClientRegistry();
    LocalRecords::Load(reply.adviewcstagesize());
    PlayerSeason::LoadNewPass();
    PlayerGalleries::Load();
}

void UserInfo::DailyRefresh(const OneMessage::DailyRefresh& refresh) {
    PlayerShop::StartDay(refresh);
    PlayerSeason::StartDay(refresh.passpatternindex());
    AddUnlimitedItem(refresh.useunlimiteditem());
    PlayerMissions::StartDay(refresh);
    PlayerFriends::StartDay(refresh);
    PlayerGalleries::StartDay(refresh);
    RunDailyActions();

    // The push of the login comes before this player's local records are loaded; loading checks their day.
    if (IsLoginComplete()) localAdViewCount.CheckTimeOver();
    PlayerFurniture::StartDay(refresh);
    userFavorabilityData = UserFavorabilityData(refresh);
}

void UserInfo::AddDailyRefreshAction(const std::string& key, std::function<void()> action) {
    if (DailyAction* existing = FindDailyAction(key)) {
        existing->action = std::move(action);
    } else {
        dailyRefreshAction.push_back({key, std::move(action)});
    }
}

void UserInfo::RemoveDailyRefreshAction(const std::string& key) {
    std::erase_if(dailyRefreshAction, [&](const DailyAction& entry) { return entry.key == key; });
}
