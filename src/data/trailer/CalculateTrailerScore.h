// A trailer's decoration score: the points of its furniture, changed by the taste of the yarn that lives in it, with a
// bonus for complete sets and one for the yarn's favorability. The client and the local servers both count with it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/FurnitureTables.h"
#include "data/trailer/TrailerLayout.h"

struct GameTables;

// One line of the breakdown.
struct CalculateScoreData {
    int id = 0;
    int basePoint = 0;
    int calcPoint = 0;  // after the yarn's taste
    bool isSet = false;
    int count = 1;
};

class CalculateTrailerScore {
public:
    explicit CalculateTrailerScore(const GameTables& tables) : tables(&tables) {}

    // Groups the pieces into complete sets and plain ones, and forgets the breakdown.
    void UpdateCalclate(const std::vector<TrailerLayout::Piece>& pieces);
    // There is no favorability for a yarn that the player doesn't own. Counting also makes the breakdown.
    int GetTotalScore(int yarnId, std::optional<int> favorability, bool isCounting);

    static int GetScore(const YarnData& yarn, const TrailerYarnData& taste, int furniturePoint, int furnitureKinds);
    static int ScoreSign(int basePoint, int calcPoint) { return (calcPoint > basePoint) - (calcPoint < basePoint); }

    const std::vector<CalculateScoreData>& GetCalcScoreList() const { return calclateScoreList; }
    // The ScoreSign of every scored piece, by uuid.
    const std::map<std::string, int>& GetResultList() const { return resultList; }
    int CachedYarnId() const { return cachedYarnId; }
    int CachedTotalScore() const { return cachedTotalScore; }

private:
    struct Scored {
        std::string uuid;
        const FurnitureData* data;
    };
    struct Group {
        const FurnitureSetData* set;
        std::vector<Scored> pieces;
    };

    void Join(const FurnitureSetData& set, const Scored& piece);
    void Count(const Scored& piece, int calcPoint, bool isSet);

    const GameTables* tables;
    std::vector<Group> calclateSetDatas;  // only the complete ones remain
    std::vector<Scored> calcateDatas;
    std::vector<CalculateScoreData> calclateScoreList;
    std::map<std::string, int> resultList;
    int cachedYarnId = 0;
    int cachedTotalScore = 0;
};
