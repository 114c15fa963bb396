// What a completed line earns and sets off: its block, score, time, the combo and its rewards, and the clear.
#pragma once

#include "board/rules/BoardPart.h"
#include "engine/core/Event.h"

// Why the random drawer completes a line. The items are the slots of their buttons.
enum class RandomDrawType { item_0, item_1, item_2, Combo_10, QuestBlock };

// What the player has achieved in this stage.
struct StageTally {
    int lineSuccessCount = 0;
    int comboSuccessCount = 0;
    int comboSkillCount = 0;
    int blockBreakCount = 0;
    int obtainHartCoin = 0;
    int usedHintCount = 0;
};

class SuccessRules : public BoardPart {
public:
    static constexpr int kComboStep = 10;

    using BoardPart::BoardPart;

    // The line must be complete on the board. It may complete further lines, and so run within itself.
    void SuccessLine(bool comboValid, LineNode& line, Coordinate lastCursor);
    void RandomDrawer(bool comboValid, RandomDrawType randomDrawType, Coordinate lastCursor = {});
    void ClearCheck();

    // With the index of each line completed in a battle.
    Event<int> onBattleLine;

private:
    void TriggerBlock(LineNode& line, Coordinate lastCursor);
    int CountQuestCombo(bool comboValid, const LineNode& line);
    int CountComboAndScore(bool comboValid, const LineNode& line);
    void RewardCombo(Coordinate lastCursor);
    Vec2 TrailStart(RandomDrawType randomDrawType, Coordinate lastCursor) const;
};
