/*
 * Scores a trailer in two steps: UpdateCalclate sorts the placed pieces into complete sets and
 * single ones, then GetTotalScore runs over both lists. The first step has to be repeated whenever
 * the pieces change. Counting adds to the breakdown, which is cleared only by UpdateCalclate, so a
 * second counting run without it would raise the counts again. The lists keep pointers to table
 * records, which must outlive them.
 */
#include "data/trailer/CalculateTrailerScore.h"

#include <algorithm>

#include "data/Define.h"
#include "data/GameTables.h"
#include "data/TKUtility.h"

namespace {

constexpr size_t kPiecesOfSet = 5;

int Scaled(float factor, int points) {
    return RoundToInt(factor * static_cast<float>(points));
}

}  // namespace

void CalculateTrailerScore::UpdateCalclate(const std::vector<TrailerLayout::Piece>& pieces) {
    calclateSetDatas.clear();
    calcateDatas.clear();
    calclateScoreList.clear();
    resultList.clear();

    for (const TrailerLayout::Piece& piece : pieces) {
        const FurnitureData* data = tables->GetFurnitureData(piece.id);
        const FurnitureSetData* set = data ? tables->GetFurnitureSetData(data->setId) : nullptr;
        // A piece that the tables don't know, or whose set they don't know, scores nothing.
        if (!set) continue;
        if (set->isSetBonus) {
            Join(*set, {piece.uuid, data});
        } else {
            calcateDatas.push_back({piece.uuid, data});
        }
    }

    const auto hasFailed = [](const Group& group) { return group.pieces.size() < kPiecesOfSet; };
    for (const Group& group : calclateSetDatas) {
        // The pieces of an incomplete set go back to the single ones. This has to happen before
        // the groups are erased, or they would be lost.
        if (hasFailed(group)) calcateDatas.insert(calcateDatas.end(), group.pieces.begin(), group.pieces.end());
    }
    std::erase_if(calclateSetDatas, hasFailed);
}

void CalculateTrailerScore::Join(const FurnitureSetData& set, const Scored& piece) {
    auto group = std::ranges::find(calclateSetDatas, &set, &Group::set);
    // The insertion can move the storage, so the iterator is taken from its result.
    if (group == calclateSetDatas.end()) group = calclateSetDatas.insert(group, {&set, {}});
    if (group->pieces.size() == kPiecesOfSet) return;
    // A set takes different pieces, so while it fills, a second copy of one already in it is
    // scored alone.
    const bool isRepeated = std::ranges::count(group->pieces, piece.data, &Scored::data) > 0;
    (isRepeated ? calcateDatas : group->pieces).push_back(piece);
}

int CalculateTrailerScore::GetScore(const YarnData& yarn, const TrailerYarnData& taste, int furniturePoint,
                                    int furnitureKinds) {
    const auto& factors = Define::Furniture_Yarn_Bouns_Value.at(TKUtility::YarnRateToIndex(yarn.rate));
    float factor = 1;
    for (const auto& [kinds, column] : taste.yarnKindsData) {
        // The yarn's rate chose the row and its taste gives the column. A kind that is not listed
        // keeps the factor 1.
        if (kinds == furnitureKinds) factor = factors.at(column);
    }
    return Scaled(factor, furniturePoint);
}

int CalculateTrailerScore::GetTotalScore(int yarnId, std::optional<int> favorability, bool isCounting) {
    cachedYarnId = yarnId;
    if (yarnId == 0) return cachedTotalScore = 0;
    const YarnData* yarn = tables->GetYarnData(yarnId);
    const TrailerYarnData* taste = tables->GetTrailerYarnData(yarnId);
    if (!favorability || !yarn || !taste) return 0;

    const auto score = [&](const Scored& piece, int kinds, bool isSet) {
        // Set pieces come with the kinds of the set and single ones with their own, so the same
        // piece can score differently.
        const int points = GetScore(*yarn, *taste, piece.data->point, kinds);
        if (isCounting) Count(piece, points, isSet);
        return points;
    };
    int total = 0;
    for (const Group& group : calclateSetDatas) {
        int sum = 0;
        for (const Scored& piece : group.pieces) sum += score(piece, group.set->kinds, true);
        // Each piece is rounded before the sum: at a factor of 1.2, five pieces of 4 points make
        // 25, not 24. The bonus then rounds once for the whole set.
        total += Scaled(Define::Furniture_Set_Bouns_Percent, sum);
    }
    for (const Scored& piece : calcateDatas) total += score(piece, piece.data->kinds, false);

    const float bonus = Define::Favorability_Bonus.at(TKUtility::ConvertFavorabilityLv(*favorability));
    return cachedTotalScore = Scaled(bonus, total);
}

void CalculateTrailerScore::Count(const Scored& piece, int calcPoint, bool isSet) {
    resultList[piece.uuid] = ScoreSign(piece.data->point, calcPoint);
    // Single pieces with the same id share a line and raise its count. A set piece never matches,
    // so it gets a line of its own.
    const auto line = std::ranges::find_if(calclateScoreList, [&](const CalculateScoreData& other) {
        return !isSet && !other.isSet && other.id == piece.data->id;
    });
    if (line != calclateScoreList.end()) {
        ++line->count;
    } else {
        calclateScoreList.push_back({piece.data->id, piece.data->point, calcPoint, isSet});
    }
}
