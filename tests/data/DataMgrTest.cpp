#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "data/DataHost.h"
#include "data/DataMgr.h"
#include "engine/core/Subscription.h"
#include "engine/device/Device.h"
#include "tests/support/PlatformTest.h"

namespace {

using enum AchievementType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct Player : DataHost {
    void ResetPlayer() override { ++resets; }
    std::optional<World> SelectedWorld() const override { return world; }
    void SendMissionProgress(const std::vector<OneMessage::Achieve>& progress) override {
        for (const auto& entry : progress) sent.emplace_back(entry.id(), entry.progress());
    }

    int resets = 0;
    std::optional<World> world;
    std::vector<std::pair<int, int>> sent;
};

// Runs on the packed content.
class DataMgrTest : public PlatformTest {
protected:
    DataMgrTest() {
        DataMgr::RuntimeInitializeOnLoad();
        DataHost::Plug(&player);
    }
    ~DataMgrTest() override {
        DataHost::Plug(nullptr);
        DataMgr::RuntimeInitializeOnLoad();
    }

    Player player;
};

TEST_F(DataMgrTest, LoadsOnceAndAnswersForTheSelectedWorld) {
    DataMgr::Instance();
    EXPECT_EQ(DataMgr::GetItemLimit(ItemID::RedFuzzet), 8);
    EXPECT_EQ(player.resets, 1);
    EXPECT_EQ(DataMgr::GetStageTotalIdx(2, 4), 0);

    player.world = World::Item;
    EXPECT_EQ(DataMgr::GetStageTotalIdx(2, 4), 44);
    EXPECT_EQ(DataMgr::GetStageTotalIdx(7000, 3), 7003);
    EXPECT_EQ(DataMgr::GetItemStageTotalIdx(2, 4), 10044);
    EXPECT_GT(DataMgr::GetRestrictMedal(1), 0);
    player.world = World::Line;
    EXPECT_EQ(DataMgr::GetRestrictMedal(1), 0);
}

TEST_F(DataMgrTest, AWrongPassPhraseIsLoggedAndThePlayerStillReset) {
    Deployment deployment = Deployment::Development();
    deployment.tablePassPhrase = "another phrase!!";
    Deployment::SetCurrent(deployment);

    DataMgr::Instance();
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("another key")));
    EXPECT_TRUE(DataMgr::yarnDatas.empty());
    EXPECT_EQ(player.resets, 1);
}

TEST_F(DataMgrTest, TheFirstLanguageIsTheSystemsAndStaysUntilChanged) {
    int changes = 0;
    Subscriptions listening;  // which ends with the test, as the event outlives it
    listening.Add(DataMgr::OnChangeLanguage.Add(nullptr, [&] { ++changes; }));
    Device::Info().language = SystemLanguage::Japanese;
    DataMgr::FristLangauge();
    EXPECT_EQ(player.LanguageIndex(), Language::Japanese);

    player.SaveLanguageIndex(Language::English);
    DataMgr::FristLangauge();
    EXPECT_EQ(DataMgr::GetString("_common_free"), "無料");
    DataMgr::InitLangaugeTable();
    EXPECT_EQ(DataMgr::GetString("_common_free", "무료"), "Free");
    EXPECT_EQ(changes, 2);
}

TEST_F(DataMgrTest, AMissingTextIsAnErrorUnlessOptionalOrNoLanguageIsLoaded) {
    DataMgr::ChangeLangauge(Language::Count);
    EXPECT_EQ(DataMgr::GetString("_common_free"), "_common_free");
    DataMgr::ChangeLangauge(Language::English, true);
    EXPECT_EQ(DataMgr::FindString("_nothing"), std::nullopt);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre());

    EXPECT_EQ(DataMgr::GetString("_nothing", "default"), "default");
    EXPECT_EQ(DataMgr::GetStageName(-1), "_stage_name_-1");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("_nothing"), HasSubstr("_stage_name_-1")));
}

TEST_F(DataMgrTest, AbilitiesAreDescribed) {
    DataMgr::ChangeLangauge(Language::English);
    const AbilityData bonus{.abilityType = AbilityType::BonusItem, .bonusPercent = 1.5f};
    const AbilityData maker{.itemId = ItemID::Vorava, .itemCount = 100, .timeMs = 90000};
    const AbilityData unknown{.abilityType = static_cast<AbilityType>(99)};

    EXPECT_EQ(DataMgr::GetAbilityDetail(&bonus, "ff0000"), "Stage rewards +<color=#ff0000>1.5</color>%");
    EXPECT_EQ(DataMgr::GetAbilityDetail(&maker), "Makes 100 Vorava every 1m 30s");
    EXPECT_EQ(DataMgr::GetAbilitySimpleDesc(&maker), "Makes Vorava");
    EXPECT_EQ(DataMgr::GetAbilityDetail(&unknown), "");
    EXPECT_EQ(DataMgr::GetCollectionAbilityDesc(unknown), "-");
    EXPECT_EQ(DataMgr::GetAbilityDetail(-1), "-");
}

TEST_F(DataMgrTest, DurationsShowTheirTwoLargestUnits) {
    const std::pair<double, const char*> cases[] = {{0, "-"},           {0.3, "0s"},      {999.6, "1s"},
                                                    {59999, "59s"},     {60000, "1m 0s"}, {3661000, "1h 1m"},
                                                    {90000000, "1d 1h"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(DataMgr::GetMilliSecondToTimeString(time), text);
}

TEST_F(DataMgrTest, ProgressIsSummedByTargetAndSentOnce) {
    DataMgr::achievementDatas = {{20, LINE_SUCCESS}, {21, LINE_SUCCESS}, {22, TOTAL_COMBO}};
    DataMgr::dailyMissionDatas = {{1, LINE_SUCCESS}, {9, LINE_SUCCESS}, {2, LINE_SUCCESS}, {5, STAGE_CLEAR}};
    DataMgr::dailyPatternDatas = {{0, {5, 2, 9}}};

    DataMgr::AchieveCheck(LINE_SUCCESS, 0, 3, false);
    DataMgr::AchieveCheck(LINE_SUCCESS, 0, 10, true);             // in the pattern's order
    DataMgr::AchieveCheck(LINE_SUCCESS, ItemID::None, 11, true);  // in the table's order
    DataMgr::AchieveCheck(DAILY_MISSION_CLEAR, 0, 1, true);
    DataMgr::AchieveCheck(LINE_SUCCESS, 0, 4, false);
    DataMgr::AchieveCheck(LINE_SUCCESS, 1, 4, false);
    DataMgr::AchieveCheck(TOTAL_COMBO, 0, 0, false);

    EXPECT_TRUE(DataMgr::UpdateAchievement());
    EXPECT_FALSE(DataMgr::UpdateAchievement());
    EXPECT_THAT(player.sent, ElementsAre(Pair(20, 7), Pair(2, 10), Pair(9, 11), Pair(5, 1)));
}

// A studio tile and the page that it opens call the page the same, in every language; a tile may break its line.
TEST_F(DataMgrTest, AStudioTileNamesItsPageAsThePageDoes) {
    constexpr std::pair<const char*, const char*> kTileAndPage[] = {
        {"_add_gallery", "_gallery_mine"},
        {"_add_showroom", "_gallery_showroom"},
        {"_add_grand_prix", "_gallery_grandprix"},
    };
    for (int language = 0; language < Language::Count; ++language) {
        DataMgr::ChangeLangauge(static_cast<Language::Index>(language));
        for (const auto& [tile, page] : kTileAndPage) {
            std::string tileText = DataMgr::GetString(tile);
            std::erase(tileText, '\n');
            EXPECT_EQ(tileText, DataMgr::GetString(page)) << tile << " in language " << language;
        }
    }
}

}  // namespace
