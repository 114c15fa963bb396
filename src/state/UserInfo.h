// Everything the client knows about the signed-in player. Each topic is a static class of its own, with its own data
// and rules; UserInfo gathers them under one name and runs what spans them all: the login, the daily refresh and the
// reset. Where `UserInfo::X` lives:
//
//   account/AccountIdentity    ID, Key, Code, LoginType, IsLogined, IsUnreadable, IsConnectAccount, DeleteAccountData
//   account/PlayerAccount      account, account2, Uuid, Name, pushDatas, tutorialModule, SkipTutorial
//   account/PlayerFriends      friendDatas, the friend cooldowns, StringToFriendData
//   ServerClock                nowServerMs, nowDay, nextDayRmainMs, GetEndTime, TimeSync
//   RunState                   PlayGameCnt and the other ad counters, IsTrailer, VersusContinue, ScreenWidth
//   items/PlayerWallet         VorAva, Beads, GetItem, AddItem, GetRealPoint, ConsumeRedFuzzet, useInGameItems
//   items/BalanceCheck         CheckHavePoint, CheckHavePoint_AfterAD
//   items/UnlimitedItems       AddUnlimitedItem, CheckUseUnlimitedItem, CheckUnlimited
//   items/PlayerShop           dailyShop, eventShop, shopBuyInfo, adViewCount, buyCampingCarShopIds
//   local/DeviceSettings       localData, SaveLocalData, StageModeValue
//   local/LocalRecords         ReadRegistry, SaveRegistry, ViewShopDay, localAdViewCount, SaveCanvas
//   yarn/PlayerYarns           userYarnDatas, delegateYarn, collectionInfos, buffEffect, userFavorabilityData
//   trailer/PlayerFurniture    AddFurniture, AddFurnitureBox, userTrailerSystemData, GetPalette
//   progress/PlayerStages      stageTotalIdx, SetStageInfo, TotalMedal, the cleared counts, GameContinue
//   progress/PlayerSeason      seasonInfo, PassRate, ChangeSeasonCheck, AddClearReward, grandprixId
//   progress/PlayerMissions    userAchieves, Mission, checkedAchieves, RemainAchieveComplete
//   mail/PlayerMail            userMailDataList, SettingUserMail
//   mail/LobbyNotices          CheckAttendanceAndNotice, attendance, bannerDatas, noticeCheck
//   gallery/PlayerGalleries    myGallery and the other lists, GalleryItem_, CustomStageDetail, cacheMgr, AddStageRecord
//
// The state reaches up to the screens through PlayerPrompts and its topics' events, and to the game server through
// PlayerRequests. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "state/RunState.h"
#include "state/ServerClock.h"
#include "state/account/AccountIdentity.h"
#include "state/account/PlayerAccount.h"
#include "state/account/PlayerFriends.h"
#include "state/gallery/PlayerGalleries.h"
#include "state/items/BalanceCheck.h"
#include "state/items/PlayerShop.h"
#include "state/items/PlayerWallet.h"
#include "state/items/UnlimitedItems.h"
#include "state/local/DeviceSettings.h"
#include "state/local/LocalRecords.h"
#include "state/mail/LobbyNotices.h"
#include "state/mail/PlayerMail.h"
#include "state/progress/PlayerMissions.h"
#include "state/progress/PlayerSeason.h"
#include "state/progress/PlayerStages.h"
#include "state/trailer/PlayerFurniture.h"
#include "state/yarn/PlayerYarns.h"

class UserInfo : public AccountIdentity,
                 public PlayerAccount,
                 public PlayerFriends,
                 public ServerClock,
                 public RunState,
                 public PlayerWallet,
                 public BalanceCheck,
                 public UnlimitedItems,
                 public PlayerShop,
                 public DeviceSettings,
                 public LocalRecords,
                 public PlayerYarns,
                 public PlayerFurniture,
                 public PlayerStages,
                 public PlayerSeason,
                 public PlayerMissions,
                 public PlayerMail,
                 public LobbyNotices,
                 public PlayerGalleries {
public:
    static void Init();
    // At the start of the app: lends the player to the game data, and forgets what an earlier run in this process kept
    // (its picture cache, its clock offset, what it had shown and started), so that this one begins as a new process.
    static void ResetForNewRun();
    // Forgets what belongs to the account. The clock, the settings and the values of the game day stay.
    static void RemoveUserInfo();
    // Signs out on this device. The account id stays while a switch to another provider is pending.
    static void RemoveUserData();

    // The three replies of the login, in this order. The last one needs the server time.
    static void SetAccount(const OneMessage::AccountCheck& reply);
    static void SetAccountCheckExtend(const OneMessage::AccountCheckExtend& reply);
    static void SetAccount2(const OneMessage::AccountCheck2& reply);

    // Applies the server's push of a new game day. A record that can't be read is skipped.
    static void DailyRefresh(const OneMessage::DailyRefresh& refresh);
    // Actions run at each daily refresh, in the order in which their names were first added.
    static void AddDailyRefreshAction(const std::string& key, std::function<void()> action);
    static void RemoveDailyRefreshAction(const std::string& key);
};
