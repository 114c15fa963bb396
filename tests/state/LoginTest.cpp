/*
 * Covers signing in and the state around it: the stored identity, separate accounts for separate
 * servers, the fields a login fills, clock sync and tutorial steps. Identity tests write through
 * UserInfo or straight into the two stores, restart, and read the identity back. Login tests feed
 * message text through Login and then look at UserInfo's static fields, which a second login, a
 * return to the title and a new run each treat differently. Requests stay pending until the test
 * answers or refuses them through the server object, so the order of those calls decides the
 * outcome.
 */
#include "engine/device/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProtectedStore.h"
#include "state/account/AccountIdentity.h"
#include "tests/state/PlayerTest.h"

namespace {

using LoginTest = PlayerTest;
using Mode = LocalData::StageModeValue;
using testing::ElementsAre;

TEST_F(LoginTest, IdentitySurvivesARestartAndTheKeyStaysOutOfThePlainStore) {
    EXPECT_FALSE(UserInfo::IsLogined());
    EXPECT_EQ(UserInfo::ID(), Device::Info().uniqueId);

    UserInfo::SetID("account");
    // The key is larger than 32 bits can hold, so a narrower type anywhere on its way to storage
    // and back would show.
    UserInfo::SetKey(9'000'000'000);
    UserInfo::SetLoginType(OneMessage::LOGIN_GOOGLE | OneMessage::LOGIN_IOS);
    UserInfo::AddConnectAccount(OneMessage::LOGIN_GOOGLE, true);
    Restart();
    EXPECT_TRUE(UserInfo::IsLogined());
    EXPECT_EQ(UserInfo::Key(), 9'000'000'000);
    // Two types were set together, but only the connected one is there after the restart.
    EXPECT_EQ(UserInfo::LoginType(), OneMessage::LOGIN_GOOGLE);
    EXPECT_FALSE(KeyValueStore::HasKey("ac_key"));

    // The requested login type decides how much is removed. With Google requested the player is
    // signed out but the id stays; with none requested the id falls back to the device's own.
    UserInfo::RequestLoginType = OneMessage::LOGIN_GOOGLE;
    UserInfo::RemoveUserData();
    EXPECT_FALSE(UserInfo::IsLogined());
    EXPECT_EQ(UserInfo::ID(), "account");

    UserInfo::RequestLoginType = OneMessage::LOGIN_NONE;
    UserInfo::RemoveUserData();
    EXPECT_EQ(UserInfo::ID(), Device::Info().uniqueId);
}

TEST_F(LoginTest, AnOlderRecordIsCarriedOverAndAKeyWithoutItsIdIsUnreadable) {
    struct Case {
        const char* id;   // among the settings, or none
        const char* key;  // in a protected file of its own, or none
        bool unreadable;
    };
    // An id with a key is a login, and an id without a key is merely a player who is not signed
    // in. A key without its id, or an empty key, makes the record unreadable, and the id is then
    // the device's.
    for (const Case& older : {Case{"account", "42", false}, Case{nullptr, "42", true}, Case{"account", "", true},
                              Case{"account", nullptr, false}}) {
        SCOPED_TRACE(older.key ? older.key : "no key");
        // Clears what the case before left behind, so that each one starts from the old entries
        // alone.
        UserInfo::DeleteAccountData();
        if (older.id) KeyValueStore::SetString("ac_uid", older.id);
        if (older.key) ProtectedStore::SetString("ac_key", older.key);
        KeyValueStore::Flush();
        Restart();

        EXPECT_EQ(UserInfo::IsUnreadable(), older.unreadable);
        EXPECT_EQ(UserInfo::IsLogined(), !older.unreadable && older.key);
        EXPECT_EQ(UserInfo::ID(), older.unreadable ? Device::Info().uniqueId : "account");
        // The old entries are gone in all four cases, the unreadable ones included, so the
        // carrying over happens once.
        EXPECT_FALSE(KeyValueStore::HasKey("ac_uid") || ProtectedStore::HasKey("ac_key"));
    }

    UserInfo::SetIDAndKey("new", 7);
    EXPECT_FALSE(UserInfo::IsUnreadable());
    EXPECT_EQ(UserInfo::Key(), 7);
}

TEST_F(LoginTest, EachSetOfServersHasAnAccountOfItsOwn) {
    // A set of servers is named by a text of 32 characters, and the empty text names the set in
    // use at the start.
    const std::string there(32, 'a');
    UserInfo::SetIDAndKey("own", 5);
    AccountIdentity::UseServers(there, false);
    EXPECT_FALSE(UserInfo::IsLogined());
    const std::string guest = UserInfo::ID();
    // Servers without an account get a guest id of their own, not the device's id, which would be
    // the same everywhere.
    EXPECT_THAT(guest, testing::AllOf(testing::SizeIs(32), testing::Ne(Device::Info().uniqueId)));
    UserInfo::SetIDAndKey("there", 6);

    // The choice of servers outlives the restart too: key 6 comes back without another UseServers.
    Restart();
    EXPECT_EQ(UserInfo::Key(), 6);
    AccountIdentity::UseServers("", false);
    EXPECT_EQ(UserInfo::Key(), 5);
    EXPECT_EQ(UserInfo::ID(), "own");

    // Servers that moved take their account along; those that they left have none.
    const std::string moved(32, 'b');
    AccountIdentity::UseServers(there, false);
    // The account moves from one name to the other and the current choice moves with it, as the id
    // is read with no UseServers in between. Going back to the old name gives the same guest id as
    // before the account was set.
    AccountIdentity::FollowServers(there, moved);
    EXPECT_EQ(UserInfo::ID(), "there");
    AccountIdentity::UseServers(there, false);
    EXPECT_EQ(UserInfo::ID(), guest);
    AccountIdentity::UseServers("", false);
}

TEST_F(LoginTest, TheOneAccountOfAnEarlierBuildGoesToTheServersThatMayTakeIt) {
    for (const bool takes : {false, true}) {
        SCOPED_TRACE(takes);
        AccountIdentity::UseServers("", false);
        UserInfo::DeleteAccountData();
        KeyValueStore::SetString("ac_uid", "earlier");
        ProtectedStore::SetString("ac_key", "42");
        KeyValueStore::Flush();
        Restart();

        // The flag says whether these servers may take the account stored in the old form. If they
        // may, key 42 moves to them and the empty name is left with 0; if not, 42 stays under the
        // empty name.
        AccountIdentity::UseServers(std::string(32, 'c'), takes);
        EXPECT_EQ(UserInfo::Key(), takes ? 42 : 0);
        if (takes) {
            AccountIdentity::UseServers(std::string(32, 'd'), true);  // taken by the first already
            EXPECT_EQ(UserInfo::Key(), 0);
        }
        AccountIdentity::UseServers("", false);
        EXPECT_EQ(UserInfo::Key(), takes ? 0 : 42);
        // Both names would otherwise carry their accounts into the next round.
        for (const char letter : {'c', 'd'}) {
            AccountIdentity::UseServers(std::string(32, letter), false);
            UserInfo::DeleteAccountData();
        }
    }
    AccountIdentity::UseServers("", false);
}

TEST_F(LoginTest, ASecondLoginReplacesTheFirst) {
    // The second round sends the same data again, so anything added up instead of replaced would
    // differ: 6 items for 3, 16 usable items for 8.
    for (int round = 0; round < 2; ++round) {
        Login(R"(name: "Ann" itemInfo {id: 30002 number: 1} itemInfo {id: 30002 number: 2}
                 playPoint {id: 20006} playPoint {id: 20004 point: 9}
                 yarn {id: 110000 number: 2 exp: 400} yarn {id: 110500 number: 1} delegateYarn {id: 110000}
                 CollectionInfo {id: 10001 level: 1 loc: 2} CollectionInfo {id: 7 level: 1 loc: 1})",
              R"(campingCarInfo {size: 9} furnitureInfo {uuid: "a" id: 120001 posX: -1})");

        // Two entries with one id are added together within a login, 1 + 2.
        EXPECT_EQ(UserInfo::GetItemCnt(30002), 3);
        EXPECT_TRUE(UserInfo::ContainsItem(30006));
        EXPECT_EQ(UserInfo::useInGameItems.size(), 8U);
        EXPECT_EQ(UserInfo::GetRealPoint(ItemID::RedFuzzet), 9);
        // Of the two yarns sent only 110000 is kept, with its own count and experience.
        ASSERT_EQ(UserInfo::userYarnDatas.size(), 1U);
        EXPECT_EQ(UserInfo::userYarnDatas[0]->count, 2);
        EXPECT_EQ(UserInfo::userYarnDatas[0]->totalExp, 400);
        EXPECT_EQ(UserInfo::collectionInfos[0].loc(), 0);
        EXPECT_FLOAT_EQ(UserInfo::buffEffect.StageAddScore, 1.5f);
        EXPECT_FLOAT_EQ(UserInfo::buffEffect.ComboGaugeSlow, 0.8f);
        EXPECT_EQ(UserInfo::userTrailerSystemData.TrailerCount(), 1);
        EXPECT_EQ(UserInfo::TryGetUserFurnitureData(kChair)->CurrentCount(), 1);
    }

    UserInfo::RemoveUserInfo();
    EXPECT_EQ(UserInfo::Name(), "");
    EXPECT_FALSE(UserInfo::ContainsYarn(kPlainYarn));
    EXPECT_FALSE(UserInfo::ContainsFurniture(kChair));
    // The clock belongs to the connection with the server and not to the account, so it stays
    // synced when the player's data goes.
    EXPECT_TRUE(UserInfo::IsTimeSync());
}

// A return to the title keeps what the run has shown and started; a new run of the game in the same process forgets it.
TEST_F(LoginTest, ANewRunForgetsWhatTheLastOneKeptThroughItsReturnsToTheTitle) {
    UserInfo::noticeCheck = true;
    UserInfo::PuzzleLastStage = 4;
    UserInfo::SetShowRoomGallery(Parsed<OneMessage::BestGrandPrix>(R"(stageList {uuid: "s"})").stagelist());
    UserInfo::cleardUserStageUuid = {"cleared in the last run"};
    UserInfo::VersusContinue = true;

    UserInfo::RemoveUserInfo();
    EXPECT_TRUE(UserInfo::noticeCheck);
    EXPECT_EQ(UserInfo::PuzzleLastStage, 4);
    EXPECT_EQ(UserInfo::showRoomGallery.size(), 1U);

    UserInfo::ResetForNewRun();
    EXPECT_FALSE(UserInfo::noticeCheck);
    EXPECT_EQ(UserInfo::PuzzleLastStage, UserInfo::kNoStage);
    EXPECT_TRUE(UserInfo::showRoomGallery.empty());
    EXPECT_TRUE(UserInfo::cleardUserStageUuid.empty());  // else a stage would ask again for a paid start
    EXPECT_FALSE(UserInfo::VersusContinue);              // else the lobby would resume a battle of another run
}

TEST_F(LoginTest, FindsTheStageToResume) {
    struct Case {
        std::string lastPlayed;
        int stage;
        Mode world;
    };
    // The first number is a stage of the speed or item world, the second one of the wool world,
    // and -1 means none. The first wins when both are given, as in "12, 20007". Stage 0 is a real
    // stage and is resumed; an empty list is not, and leaves the wool world selected.
    const std::vector<Case> cases{
        {"-1, 20007", 20007, Mode::WoolMode}, {"12, 20007", 12, Mode::SpeedMode}, {"10003, -1", 10003, Mode::ItemMode},
        {"-1, -1", -1, Mode::WoolMode},       {"0", 0, Mode::SpeedMode},          {"", -1, Mode::WoolMode},
    };
    for (const auto& [lastPlayed, stage, world] : cases) {
        SCOPED_TRACE(lastPlayed);
        Login("", "", "lastPlayedStageId: [" + lastPlayed + "]");
        EXPECT_EQ(UserInfo::GameContinue, stage != -1);
        EXPECT_EQ(UserInfo::ContinueStageId, stage);
        EXPECT_EQ(UserInfo::StageModeValue(), world);
    }
}

TEST_F(LoginTest, ARestartForTheLanguageKeepsTheWorldUnlessAStageIsResumed) {
    struct Case {
        std::string lastPlayed;
        Mode world;
    };
    const std::vector<Case> cases{
        {"-1, -1", Mode::ItemMode}, {"-1, 20007", Mode::WoolMode}, {"12, -1", Mode::SpeedMode}};
    for (const auto& [lastPlayed, world] : cases) {
        SCOPED_TRACE(lastPlayed);
        UserInfo::SetStageModeValue(Mode::ItemMode);
        // The flag holds for one login, which clears it. With "-1, -1" the item world stays, while
        // a stage to resume brings its own world regardless. Without the flag the last login below
        // falls back to the wool world.
        UserInfo::KeepWorldAtSignIn = true;
        Login("", "", "lastPlayedStageId: [" + lastPlayed + "]");
        EXPECT_EQ(UserInfo::StageModeValue(), world);
        EXPECT_FALSE(UserInfo::KeepWorldAtSignIn);
    }
    UserInfo::SetStageModeValue(Mode::ItemMode);
    Login("", "", "lastPlayedStageId: [-1, -1]");
    EXPECT_EQ(UserInfo::StageModeValue(), Mode::WoolMode);
}

TEST_F(LoginTest, KeepsWhatIsReadableOfShortListsAndFriendTexts) {
    // The absent second push value reads as -1. For friends, the group after the second bar lands
    // in the middle of the record and the two numbers before it at the end. An empty text is
    // dropped, reading stops at the "x" so that the 4 behind it is not taken, and a missing group
    // leaves four zeros.
    Login("", "", R"(pushInfo {consentDate: 5}
                     friendList: ["u1|n1,110000/250,41,1,7,320|118/10012/20005/3", "", "a|b,1/2,x,4", "c|d,1/2,3,4,5,320"])");

    EXPECT_THAT(UserInfo::pushDatas, ElementsAre(5, -1));
    EXPECT_THAT(UserInfo::friendDatas,
                ElementsAre(FriendData{"u1", "n1", 110000, 250, 41, 1, 118, 10012, 20005, 3, 7, 320},
                            FriendData{"a", "b", 1, 2}, FriendData{"c", "d", 1, 2, 3, 4, 0, 0, 0, 0, 5, 320}));
}

TEST_F(LoginTest, TimeSyncTrustsTheQuickestPingAndAnswersEveryCaller) {
    std::vector<bool> answers;
    const auto note = [&](bool synced) { answers.push_back(synced); };
    const auto answerAfter = [&](int ms, int64_t serverMs) {
        Time::Skip(ms);
        server.Answer(fmt::format("ping {{TimeMs: {}}}", serverMs));
    };

    UserInfo::TimeSync(note);
    answerAfter(240, 1000);
    // The second caller joins a sync already under way: three replies in all serve both.
    UserInfo::TimeSync(note);
    answerAfter(160, 2000);
    answerAfter(160, 3000);
    EXPECT_THAT(answers, ElementsAre(true, true));
    // The replies took 240, 160 and 160 ms. 2080 is the 2000 of the first quick reply plus half of
    // its 160; the equally quick one after it does not replace it.
    EXPECT_EQ(UserInfo::nowServerMs(), 2080);

    UserInfo::TimeSync(note);
    server.Refuse();
    UserInfo::TimeSync(note);
    // Removing the player's data drops the sync in progress. Its late reply neither calls the
    // caller back nor moves the clock.
    UserInfo::RemoveUserInfo();
    answerAfter(0, 9000);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    EXPECT_TRUE(server.waiting.empty());
    EXPECT_EQ(UserInfo::nowServerMs(), 2080);
}

TEST_F(LoginTest, ATutorialStepCountsOnceTheServerAgrees) {
    Login();
    const TutorialModule& tutorial = UserInfo::tutorialModule;
    EXPECT_TRUE(tutorial.IsTutoEnd(TutorialType::SpeedWorld_1));

    std::vector<bool> answers;
    const auto report = [&] {
        tutorial.UpdateTutorial(TutorialType::LineStage_2, [&](bool ok) { answers.push_back(ok); });
    };
    report();
    server.Refuse();
    EXPECT_FALSE(tutorial.IsTutoEnd(TutorialType::LineStage_2));

    report();
    server.Answer("updateTutorial {index: 32 item {id: 20002 number: 5}}");
    EXPECT_THAT(answers, ElementsAre(false, true));
    // Each step is one bit of the account's number. Index 32 lies outside an int, hence the 64-bit
    // one being shifted.
    EXPECT_EQ(UserInfo::account.tutorial(), int64_t{1} << 32);
    EXPECT_EQ(UserInfo::Beads(), 5);
}

}  // namespace
