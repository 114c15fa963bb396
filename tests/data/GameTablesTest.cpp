#include <gmock/gmock.h>

#include "data/GameTables.h"
#include "data/StageLibrary.h"
#include "foundation/Cipher.h"
#include "foundation/TavikConverter.h"

namespace {

constexpr const char* kPassPhrase = "abcdefghij123!@#";

class GameTablesTest : public testing::Test {
protected:
    GameTablesTest() {
        for (const char* path : {"data/data_struct", "data/data_struct_im", "data/data_struct_line"}) {
            assets[path] = TavikConverter::Serialize(StageStruct{{20, 18, 20}});
        }
        assets["data/data_yarn"] = TavikConverter::Serialize(std::vector<YarnData>{{110000}});
    }

    // Each stage's play time is its number.
    void AddStages(const std::string& path, int first, int count) {
        for (int i = 0; i < count; ++i) StageData{.frameName = path, .playTime = first + i}.Write(assets[path]);
    }

    std::map<std::string, Bytes> assets;
    int reads = 0;
    AssetReader read = [this](const std::string& path) {
        ++reads;
        return assets.contains(path) ? std::optional(assets[path]) : std::nullopt;
    };
    GameTables tables;
    StageLibrary stages{read};
};

TEST_F(GameTablesTest, LoadsWhatIsThereAndDefaultsTheRest) {
    assets["data/ruledata"] = GameTables::RulesFile({.item30003Limit = 5}, kPassPhrase);
    assets["data/data_shop"] = ToBytes("garbage");
    for (const int file : {0, 1, 3}) AddStages(StageLibrary::BigStagePath(file), 0, 4);
    tables.Load(read, kPassPhrase);

    EXPECT_EQ(tables.StageCount(World::Item), 58);
    EXPECT_EQ(tables.ChapterOffset(World::Item, 2), 38);
    EXPECT_EQ(tables.SpecialStageCount, 8);
    EXPECT_EQ(tables.GetItemLimit(ItemID::InItem_3_Bulb), 5);
    EXPECT_EQ(tables.GetItemLimit(ItemID::Vorava), -1);
    EXPECT_TRUE(tables.GetYarnData(110000));
    EXPECT_FALSE(tables.GetYarnData(110001));
    EXPECT_TRUE(tables.shopDatas.empty());
    EXPECT_EQ(tables.defineData.adTimeoutLimit, 8);
}

TEST_F(GameTablesTest, AnErrorLeavesTheLaterTablesUnloaded) {
    assets["data/ruledata"] = GameTables::RulesFile({}, "another phrase!!");
    EXPECT_THROW(tables.Load(read, kPassPhrase), CipherError);
    EXPECT_EQ(tables.stageStruct.stageCounts.size(), 3u);
    EXPECT_EQ(tables.PuzzleStageCount, 0);

    assets.erase("data/ruledata");
    assets["data/data_abilitydata"] = TavikConverter::Serialize(std::vector<AbilityData>(2));
    EXPECT_THROW(tables.Load(read, kPassPhrase), FormatError);
    EXPECT_TRUE(tables.GetYarnData(110000));
    EXPECT_EQ(tables.GetItemLimit(ItemID::RedFuzzet), -1);

    assets.clear();
    EXPECT_THROW(tables.Load(read, kPassPhrase), FormatError);
}

TEST_F(GameTablesTest, AStageNumberFindsItsFile) {
    AddStages("data/data_2", 40, 20);
    AddStages("data/big_data_1", 7004, 2);
    AddStages("data/data_im_2", 10040, 20);
    AddStages("data/data_line_0", 20000, 20);
    for (const int number : {45, 7005, 10045, 20000}) EXPECT_EQ(stages.GetStageData(number)->playTime, number);
    EXPECT_EQ(stages.GetNonCheckStageData(2, 3)->playTime, 43);
    EXPECT_EQ(StageLibrary::GetChapterStageValue(7003), (ChapterStage{7000, 3}));

    EXPECT_EQ(stages.GetStageData(World::Speed, 2, 25), nullptr);
    EXPECT_ANY_THROW(stages.GetStageData(World::Speed, 2, -1));
    EXPECT_ANY_THROW(stages.GetStageData(7006));
    EXPECT_ANY_THROW(stages.GetStageData(0));
    EXPECT_ANY_THROW(stages.GetNonCheckStageData(2, 20));
}

TEST_F(GameTablesTest, TheSeventhChapterDropsTheFirstFromTheCache) {
    const auto readsOf = [&](int chapter) {
        reads = 0;
        stages.GetStageData(World::Speed, chapter, 0);
        return reads;
    };
    for (int chapter = 0; chapter <= 6; ++chapter) AddStages(StageLibrary::ChapterPath(World::Speed, chapter), 0, 1);
    for (int chapter = 0; chapter < 6; ++chapter) readsOf(chapter);
    EXPECT_EQ(readsOf(0), 0);  // a hit does not refresh its place
    EXPECT_EQ(readsOf(6), 1);
    EXPECT_EQ(readsOf(1), 0);
    EXPECT_EQ(readsOf(0), 1);
}

}  // namespace
