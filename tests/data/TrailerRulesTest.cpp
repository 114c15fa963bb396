/*
 * Checks the trailer's rules: tile and position conversion, the text form of a friend's layouts,
 * and the score of the furniture placed in it. The score tests share a fixture with small tables,
 * in which UpdateCalclate takes in the pieces and GetTotalScore then rates them for a yarn, so the
 * pieces must be counted first.
 */
#include <gtest/gtest.h>

#include "data/GameTables.h"
#include "data/trailer/CalculateTrailerScore.h"
#include "data/trailer/TrailerUtility.h"

namespace {

TEST(TrailerUtility, ConvertsBetweenTilesAndPositions) {
    EXPECT_EQ(TrailerUtility::CoorToGridPosition({0, 0}, AreaType::Floor), Vec2(0, -1));
    EXPECT_EQ(TrailerUtility::CoorToGridPosition({4, 3}, AreaType::LeftWall), Vec2(-4, 1));
    // Not the inverse of the first line: tile (0, 0) gives position (0, -1), which reads back as
    // tile (1, 1).
    EXPECT_EQ(TrailerUtility::WorldPositionToCoor({0, -1}, AreaType::Floor), Vec2i(1, 1));
    for (const AreaType area : {AreaType::Floor, AreaType::LeftWall, AreaType::RightWall}) {
        for (const Vec2i tile : {Vec2i(0, 0), Vec2i(7, 2), Vec2i(-3, 5)}) {
            // Uses the middle of a tile, away from its borders. Tile -3 has its middle at -2.5,
            // which must be floored; truncation would give -2.
            const Vec2 middle = TrailerUtility::GridPoint(Vec2(tile) + 0.5f, area);
            EXPECT_EQ(TrailerUtility::WorldPositionToCoor(middle, area), tile);
        }
    }
}

TEST(TrailerLayout, ReadsAndWritesAFriendsText) {
    // "|" parts the trailers and "/" the pieces within one. The background is written with 9
    // added, so 10 reads as index 1. An id of 0 stands for an empty yarn place, and the fourth
    // number of the head may be left out.
    const std::string text = "0,2,10,3/110000,4,5,0/120001,200,200,1|1,5,9/0,0,0,0";
    const auto trailers = TrailerLayout::Parse(text).value();
    EXPECT_EQ(trailers.at(0), (TrailerLayout{0, 2, 1, 3, {110000, {4, 5}}, {{120001, {200, 200}, true}}}));
    EXPECT_EQ(TrailerLayout::ToText(trailers), text);
    EXPECT_EQ(TrailerLayout::Parse("0,1,9").value().at(0).bgIndex, 0);
}

TEST(TrailerLayout, RejectsWhatIsMalformedOrOutOfRange) {
    // Most cases lie just outside a range: 8 and 22 around backgrounds 9 to 21, or 6 as the second
    // number. The smallest int would overflow if 9 were subtracted before the range check. The
    // last text names trailer 3 twice.
    for (const char* text :
         {"", "0,1", "0,x,9", "4,0,9", "0,6,9", "0,-1,9", "0,0,8", "0,0,22", "0,0,-2147483648", "0,0,9,6", "0,0,9/1,2",
          "0,0,9/0,0,0,0/a,1,1,0", "0,0,9|", "0,0,9|1,0,9|2,0,9|3,0,9|3,0,9"}) {
        EXPECT_FALSE(TrailerLayout::Parse(text)) << text;
    }
}

// Pieces 0 to 5 and 10 to 15 are two bonus sets of 100 points a piece; piece 20 is a plain one that the yarn likes.
class TrailerScore : public testing::Test {
protected:
    static constexpr int kYarn = 110000;

    TrailerScore() {
        for (const int set : {0, 1, 2}) {
            tables.furnitureSetDatas[set] = {.id = set, .kinds = set, .isSetBonus = set < 2};
            for (int id = set * 10; id < set * 10 + 6; ++id) {
                tables.furnitureDataDic[id] = {.id = id, .setId = set, .point = set < 2 ? 100 : 30, .kinds = set};
            }
        }
        tables.yarnDatasDIc[kYarn].rate = YarnRate::VeryLow;
        tables.trailerYarnDataDic[kYarn].yarnKindsData.push_back({2, 1});
    }

    int Total(const std::vector<int>& ids, int favorability = 0) {
        std::vector<TrailerLayout::Piece> pieces;
        // The uuid is the position in the list, so two pieces with the same id stay apart.
        for (const int id : ids) pieces.push_back({.id = id, .uuid = std::to_string(pieces.size())});
        score.UpdateCalclate(pieces);
        return score.GetTotalScore(kYarn, favorability, true);
    }

    GameTables tables;
    CalculateTrailerScore score{tables};
};

TEST_F(TrailerScore, CountsSetsTasteAndFavorability) {
    // Five different pieces of a bonus set give 5 * 100 and 100 on top.
    EXPECT_EQ(Total({0, 1, 2, 3, 4}), 600);
    EXPECT_EQ(Total({0, 1, 2, 3}), 400);
    EXPECT_EQ(Total({0, 1, 2, 3, 4, 5}), 600) << "a sixth piece scores nothing";
    // The second piece 0 adds its plain 100 to the set's 600, and the unknown id 999 adds nothing.
    EXPECT_EQ(Total({0, 0, 1, 2, 3, 4, 999}), 700) << "an early duplicate is a plain piece";
    // Two sets make 1200 and the liked piece counts 33 instead of 30; favorability 25 lifts the
    // 1233 by about a fifth.
    EXPECT_EQ(Total({0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 20}, 25), 1480);
}

TEST_F(TrailerScore, KeepsTheBreakdownOfTheLastCounting) {
    EXPECT_EQ(Total({20, 0, 20}), 166);
    score.GetTotalScore(kYarn, 0, false);
    ASSERT_EQ(score.GetCalcScoreList().size(), 2u);
    EXPECT_EQ(score.GetCalcScoreList()[0].count, 2);
    // Keys are the uuids: positions 0 and 2 hold the liked piece 20, position 1 the piece 0.
    EXPECT_EQ(score.GetResultList(), (std::map<std::string, int>{{"0", 1}, {"1", 0}, {"2", 1}}));

    // Without a favorability the score is 0, and with false as the last argument the cached total
    // stays at 166.
    EXPECT_EQ(score.GetTotalScore(kYarn, std::nullopt, false), 0);
    EXPECT_EQ(score.CachedTotalScore(), 166);
}

TEST_F(TrailerScore, RoundsHalvesToEven) {
    const auto scoreOf = [](YarnRate rate, int column, int point) {
        YarnData yarn;
        yarn.rate = rate;
        TrailerYarnData taste;
        taste.yarnKindsData.push_back({7, column});
        return CalculateTrailerScore::GetScore(yarn, taste, point, 7);
    };
    // Each expected score is even, as rounding to even demands: 4.5 goes to 4 but 5.5 to 6, so
    // rounding every half up would fail.
    EXPECT_EQ(scoreOf(YarnRate::Low, 2, 5), 4);
    EXPECT_EQ(scoreOf(YarnRate::Low, 1, 5), 6);
    EXPECT_EQ(scoreOf(YarnRate::Normal, 3, 15), 10);
    EXPECT_EQ(scoreOf(YarnRate::Normal, 1, 50), 58);
}

}  // namespace
