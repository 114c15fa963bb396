// The arithmetic of the 20-player mode.
#pragma once

class SurvivalRules {
public:
    enum class Standing { Winner, Safe, Danger };

    static constexpr int kLastRound = 2;

    static bool IsRound(int round) { return round >= 0 && round <= kLastRound; }
    static Standing StandingOf(int rank, int round);

    // The level after a line that has brought the room's stack to that height.
    static int NextStackLevel(int stackIndex, int stack);
    // The further behind a player is, and the higher the stack, the more.
    static int QuestLinesOfBell(int stackIndex, int rank);
    static int QuestLinesOfReturn(int stackIndex);
    static int AutoLinesOfCombo(int combo);
};
