// How far the player has come in the selected world. Stages are counted from 0 at the start of that world.
#pragma once

struct FriendData;

class WorldProgress {
public:
    static bool IsSpeedWorld();
    static bool IsLineWorld();
    static int ChapterCount();
    static int StageCount();
    static int StageId(int stage);  // its global number

    static int Cleared();  // the furthest cleared stage; -1 when there is none
    static int& PreviouslyCleared();
    static int PlayerStage();  // where the player's yarn stands
    static int FriendStage(const FriendData& data);
    static int Medals(int stage);
    // Positive for a cleared stage, 0 for the next one to play, negative for those after it.
    static int Gap(int stage) { return Cleared() - stage + 1; }

    // The stage last started in this run in the world of the given one, or -1. Both are global numbers.
    static int& LastStarted(int stageId);
};
