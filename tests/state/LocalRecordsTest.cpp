/*
 * Exercises what the game keeps on the device between runs: settings, records of one player, daily
 * ad counts, a saved canvas and push topics. The usual path is to write through UserInfo, let time
 * pass or spoil the stored text, and go through RestartAndLogin to see what comes back. UserInfo's
 * state is static and shared by the steps of a test, so a step that wants proof from storage has
 * to clear or reload that state first.
 */
#include "engine/device/PushService.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/VibrationHandle.h"
#include "tests/state/PlayerTest.h"

namespace {

using testing::ElementsAre;

class LocalRecordsTest : public PlayerTest {
protected:
    static constexpr const char* kAnn = R"(uuid: "ann" seasonPassInfo {seasonId: 9})";

    // Stands in for a new process. The clock is synced before the login because records expire by
    // time, and the local data is loaded before the account signs in.
    void RestartAndLogin(const std::string& account) {
        Restart();
        UserInfo::ResetForNewRun();
        SyncClock();
        UserInfo::LoadLocalData();
        Login(account);
    }

    LocalData& settings = UserInfo::localData;
};

TEST_F(LocalRecordsTest, SettingsSurviveARestartAndAWipeKeepsTheLanguage) {
    settings = {.gameTimeVariable = 12, .lngIndex = 3, .sfxVolume = -80, .vibration = false};
    settings.eventStopDatas = {true, false};
    settings.trailerExtendCheck = {7};
    UserInfo::SaveLocalData();
    // Empties the copy in memory, so the saved values expected below can only come from storage.
    settings = {};
    RestartAndLogin(kAnn);

    EXPECT_EQ(settings.gameTimeVariable, 12);
    EXPECT_EQ(settings.gameSupplyTimeRate, 0.5f);
    EXPECT_EQ(settings.sfxVolume, -80);
    EXPECT_THAT(settings.eventStopDatas, ElementsAre(true, false));
    // One value was saved and four come back: the list is filled up with zeros.
    EXPECT_THAT(settings.trailerExtendCheck, ElementsAre(7, 0, 0, 0));
    EXPECT_FALSE(VibrationHandle::vibration);

    UserInfo::RemoveLocalData();
    RestartAndLogin(kAnn);
    EXPECT_EQ(settings.lngIndex, 3);
    EXPECT_EQ(settings.sfxVolume, 0);
    EXPECT_TRUE(VibrationHandle::vibration);
}

TEST_F(LocalRecordsTest, RecordsBelongToOnePlayerAndExpireAfterTheirLastUse) {
    Login(kAnn);
    UserInfo::SetViewShopDay(77);
    UserInfo::newPass.checkedFree = 4;
    UserInfo::SaveNewPass();
    UserInfo::AddStageRecord("played");

    RestartAndLogin(R"(uuid: "bob" seasonPassInfo {seasonId: 9})");
    EXPECT_EQ(UserInfo::ViewShopDay(), 0);
    EXPECT_FALSE(UserInfo::HaveStageRecord("played"));

    // Two visits a day apart end two days after the write, beyond a record's life of one day. It
    // survives because each login counts as a use. Exactly one day is still in time; the extra
    // millisecond further down is not.
    for (int visit = 0; visit < 2; ++visit) {
        Time::Skip(Define::dayToMs);
        RestartAndLogin(kAnn);
        EXPECT_EQ(UserInfo::ViewShopDay(), 77);
    }
    EXPECT_FALSE(KeyValueStore::HasKey("NewChecker_bob"));

    Time::Skip(Define::dayToMs + 1);
    RestartAndLogin(kAnn);
    EXPECT_EQ(UserInfo::ViewShopDay(), 0);
    // These two outlive the expired shop day. They hold for a season and go when its id turns from
    // 9 to 10.
    EXPECT_EQ(UserInfo::newPass.checkedFree, 4);
    EXPECT_TRUE(UserInfo::HaveStageRecord("played"));

    RestartAndLogin(R"(uuid: "ann" seasonPassInfo {seasonId: 10})");
    EXPECT_EQ(UserInfo::newPass.checkedFree, 0);
    EXPECT_FALSE(UserInfo::HaveStageRecord("played"));
}

TEST_F(LocalRecordsTest, TheDaysAdCountsOutlastARestartButNotTheDay) {
    Login(kAnn);
    UserInfo::localAdViewCount.timeOverAd = 2;
    UserInfo::SaveLocalAdViewCount();

    // The login's own daily refresh arrives before the records are loaded, and must not save over them.
    UserInfo::RemoveUserInfo();
    UserInfo::localAdViewCount = {};
    UserInfo::SetAccount(Parsed<OneMessage::AccountCheck>(kAnn));
    Refresh("");
    Login(kAnn);
    EXPECT_EQ(UserInfo::localAdViewCount.timeOverAd, 2);

    Time::Skip(UserInfo::nextDayRmainMs());
    Refresh("");
    EXPECT_EQ(UserInfo::localAdViewCount.timeOverAd, 0);
}

TEST_F(LocalRecordsTest, ADamagedRecordGivesItsDefaults) {
    // The first text has characters outside the Base64 alphabet. The second has only valid ones,
    // twelve in number, so it has to be turned down after decoding.
    for (const char* damage : {"not Base64!", "AAEAAAD/////"}) {
        Login(kAnn);
        UserInfo::SetViewShopDay(77);
        settings.terms = true;
        KeyValueStore::SetString("LocalData", damage);
        KeyValueStore::SetString("NewChecker_ann", damage);
        RestartAndLogin(kAnn);
        EXPECT_FALSE(settings.terms);
        EXPECT_EQ(UserInfo::ViewShopDay(), 0);

        UserInfo::SetViewShopDay(77);
        // Here the record itself is whole and only the registry is damaged, yet the record no
        // longer counts.
        KeyValueStore::SetString("clientRegistry", damage);
        RestartAndLogin(kAnn);
        EXPECT_EQ(UserInfo::ViewShopDay(), 0);
    }
}

TEST_F(LocalRecordsTest, AUuidCannotLeadOutOfTheDataFolder) {
    Login(R"(uuid: "../../ann")");
    EXPECT_FALSE(UserInfo::MakeRegistryKey("SnapShot"));

    const UserInfo::NewChecker canvas;
    EXPECT_FALSE(UserInfo::SaveCanvas(canvas, "/../ann_canvas.save").get());
    EXPECT_TRUE(UserInfo::SaveCanvas(canvas, "/ann_canvas.save").get());
    EXPECT_TRUE(Files::Exists(UserInfo::CanvasPath("/ann_canvas.save").value()));
}

TEST_F(LocalRecordsTest, PushTopicsFollowTheChoicesAndTheLanguage) {
    int ends = 0;
    const auto topicsAfter = [&](auto reset) {
        reset([&] { ++ends; });
        Step(3);
        return Device::GetPush().Topics();
    };

    settings = {.lngIndex = 1, .newsNotice = true, .adsNotice = true};
    EXPECT_THAT(topicsAfter(LocalData::FCMReset), ElementsAre("FCM_1", "FCM_AD_1"));
    settings.adsNotice = false;
    EXPECT_THAT(topicsAfter(LocalData::FCMADReset), ElementsAre("FCM_1"));
    settings.lngIndex = 4;
    EXPECT_THAT(topicsAfter(LocalData::FCMReset), ElementsAre("FCM_4"));
    // Three resets make four calls, so a single reset can call its callback more than once.
    EXPECT_EQ(ends, 4);
}

}  // namespace
