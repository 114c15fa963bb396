#pragma once

// How often one in-game item can be used in the stage being played.
struct IngameItemAvailable {
    int itemID = 0;
    int freeCount = 0;  // granted for this stage, and spent without asking the server
    int haveCount = 0;
    bool isUnlimite = false;

    int UseAbleCount() const { return freeCount + haveCount; }
    // For a new stage: no free uses, and as many of the owned ones as may be carried in.
    void SetUseAbleCount();
    // Free uses go first.
    void UseItem(int consumCount);
};
