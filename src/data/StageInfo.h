#pragma once

// A player's result of one stage.
struct StageInfo {
    int stageId = 0;     // global stage number
    bool isBuy = false;  // special stages only
    bool isClear = false;
    int medalCount = 0;
    int score = 0;

    bool IsNormalStage() const;
    bool IsBigStage() const;
    bool IsItemStage() const;
    bool IsLineStage() const;

    bool operator==(const StageInfo&) const = default;
};
