// A fixture with a few small tables, a game server that the test answers by hand, and screens that only take notes.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "data/DataMgr.h"
#include "state/PlayerPrompts.h"
#include "state/PlayerRequests.h"
#include "state/UserInfo.h"
#include "tests/support/PlatformTest.h"

// A message from its text form: "id: 3 number: 2".
template <class Message>
Message Parsed(const std::string& text) {
    Message message;
    // Empty text gives a message with default fields. Text that does not parse records a failure,
    // but the message is still returned and the caller runs on.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    return message;
}

// Keeps the callbacks and drops the other arguments, so the queue does not tell which kind of
// request is waiting. Replies must be given in the order of the calls, with a body that suits the
// request.
class FakeServer : public PlayerRequests {
public:
    std::deque<OnReply> waiting;

    // Answers the oldest request.
    void Answer(const std::string& envelope = "") {
        ASSERT_FALSE(waiting.empty());
        // The callback is copied and popped before it runs, because it may send a further request.
        // That one must join the end of the queue, not find the entry being answered still in
        // front.
        const OnReply onReply = waiting.front();
        waiting.pop_front();
        onReply(Parsed<OneMessage>(envelope));
    }
    void Refuse() { Answer("result: 1"); }

    bool IsConnect() const override { return true; }
    void Ping(OnReply onReply) override { waiting.push_back(onReply); }
    void AdViewReward(int, OnReply onReply) override { waiting.push_back(onReply); }
    void AttendanceCheck(OnReply onReply) override { waiting.push_back(onReply); }
    void LobbyCheck(OnReply onReply) override { waiting.push_back(onReply); }
    void UpdateTutorial(int, OnReply onReply) override { waiting.push_back(onReply); }
};

// Answers and closings run inside the call that opens the screen, so a chain of prompts is over
// when that call returns, unless it waits for FakeServer. The two flags are read at that moment
// and must be set before the call under test.
class FakeScreens : public PlayerPrompts {
public:
    bool agrees = true;
    bool watchesAds = true;

    // What has been shown since the last call.
    std::string Take() { return std::exchange(shown, {}); }

    void SetAlarm(const std::string& name, bool on) override { Note(name + (on ? "-on" : "-off")); }
    void ShowToast(const std::string&, float) override { Note("toast"); }
    void Ask(const std::string&, const std::string&, OnAnswer onAnswer) override { Note("question", onAnswer, agrees); }
    void GoShop(int) override { Note("shop"); }
    void ShowRewardAd(const std::string&, OnAnswer onAnswer) override { Note("ad", onAnswer, watchesAds); }
    void ShowReward(const ItemContent&, OnClose onClose) override { Note("reward", onClose); }
    void ShowGrandprixNotice(OnClose onClose) override { Note("grandprix", onClose); }
    void ShowBanner(int group) override { Note(fmt::format("banner{}", group)); }
    void ShowNotice(OnClose onClose) override { Note("notice", onClose); }
    void ShowAttendance() override { Note("attendance"); }

private:
    // Words are parted by one space with none in front: "question" and then "shop" read "question
    // shop".
    void Note(const std::string& what) { shown += shown.empty() ? what : " " + what; }
    // The note is taken before the callback runs, so a screen that the callback opens comes later
    // in the text. The pack is empty for a closing and holds one bool for an answer.
    void Note(const std::string& what, const auto& then, auto... answer) {
        Note(what);
        then(answer...);
    }

    std::string shown;
};

// UserInfo, DataMgr and the plugged interfaces are static and outlive a test, so both ends of the
// fixture reset them. PlatformTest is built first, so the virtual clock and the services are there
// when the local data is loaded.
class PlayerTest : public PlatformTest {
protected:
    static constexpr int kPlainYarn = 110000;  // rate 0, one slot: more score at each level
    static constexpr int kRareYarn = 110001;   // rate 2; recharges 10% sooner, and makes items from level 2
    static constexpr int kBothYarns = 10001;   // a collection: slower combo gauge
    static constexpr int kChair = 120001;
    static constexpr int kFloorSkin = 120002;

    PlayerTest() {
        DataMgr::RuntimeInitializeOnLoad();
        FillYarnTables(DataMgr::tables);
        FillOtherTables(DataMgr::tables);
        PlayerRequests::Plug(&server);
        PlayerPrompts::Plug(&screens);
        UserInfo::ResetForNewRun();
        UserInfo::LoadLocalData();
        UserInfo::AddUnlimitedItem("");
        SyncClock();
    }

    ~PlayerTest() override {
        UserInfo::ResetForNewRun();
        // The server and the screens are members and die right after this body, so the static
        // pointers to them must be gone by then.
        PlayerRequests::Plug(nullptr);
        PlayerPrompts::Plug(nullptr);
        DataMgr::RuntimeInitializeOnLoad();
    }

    // From here on the server time is that of the device.
    static void SyncClock() { UserInfo::gapMS += UserInfo::nowServerMs() - Time::UnixMs(); }

    // Applies the three records in the order in which a sign-in receives them. A test names just
    // the fields it needs, since an empty text stands for a record of defaults.
    static void Login(const std::string& account = "", const std::string& extend = "", const std::string& second = "") {
        UserInfo::SetAccount(Parsed<OneMessage::AccountCheck>(account));
        UserInfo::SetAccountCheckExtend(Parsed<OneMessage::AccountCheckExtend>(extend));
        UserInfo::SetAccount2(Parsed<OneMessage::AccountCheck2>(second));
    }
    static void Refresh(const std::string& text) { UserInfo::DailyRefresh(Parsed<OneMessage::DailyRefresh>(text)); }

    FakeServer server;
    FakeScreens screens;

private:
    static void FillYarnTables(GameTables& tables) {
        const std::vector<AbilityData> abilities{
            {.id = 1, .abilityType = AbilityType::BonusScore, .bonusModification = 25},
            {.id = 2, .abilityType = AbilityType::BonusScore, .bonusModification = 50},
            {.id = 3, .abilityType = AbilityType::WoolSpeed, .itemId = ItemID::RedFuzzet, .bonusModification = 10},
            {.id = 4, .abilityType = AbilityType::CreateItem},
            {.id = 5, .abilityType = AbilityType::ComboSlow, .bonusModification = 20},
        };
        for (const AbilityData& ability : abilities) tables.abilityDatas[ability.id] = ability;
        // A row is a slot and a column a level: this yarn has ability 1 at level 1 and ability 2
        // at levels 2 and 3. In the next yarn the 0 leaves the second slot without an ability
        // until level 2.
        tables.yarnDatasDIc[kPlainYarn] = {.id = kPlainYarn, .abilityID = {{1, 2, 2}}};
        tables.yarnDatasDIc[kRareYarn] = {kRareYarn, {{3, 3, 3}, {0, 4, 4}}, YarnRate::Normal};
        tables.collectionData = {{.id = kBothYarns, .ability = {5, 5, 5}, .needYarns = {kPlainYarn, kRareYarn}}};
        // The list and the dictionary hold separate copies, so a later change to one does not
        // reach the other.
        tables.collectionDatasDic[kBothYarns] = tables.collectionData.front();
    }

    static void FillOtherTables(GameTables& tables) {
        tables.furnitureDataDic[kChair] = {.id = kChair, .gridType = GridType::FloorNormal, .rate = FurnitureRate::Low};
        tables.furnitureDataDic[kFloorSkin] = {.id = kFloorSkin, .gridType = GridType::FloorFill};

        tables.stageStruct.stageCounts = {2, 2};
        // Where each chapter starts in the count of stages: the first at 0, the second at 2, after
        // the two stages of the first. It has to change together with stageCounts.
        tables.chapterOfTotalIndex = {0, 2};
        tables.chapterDatas = {{0}, {4}};

        tables.achievementDatas = {{1, AchievementType::OBTAIN, ItemID::Medal, {10, 50}}};
        tables.dailyMissionDatas = {{101, AchievementType::OBTAIN, ItemID::Medal, {3}}, {.id = 102}};
        // Seven equal patterns, so the result does not depend on which one is picked. They name
        // mission 102 before 101, the reverse of the table above.
        tables.dailyPatternDatas.assign(7, {.achievementDatas = {102, 101}});
        tables.battlePassData = {202603,
                                 std::vector(3, PassPatternData{.passItems = std::vector(10, BattlePassItemData())})};
    }
};
