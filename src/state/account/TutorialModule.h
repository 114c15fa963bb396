#pragma once

#include <cstdint>
#include <functional>

#include "protocol/Protocol.h"

// A view of an account record's mask of finished tutorial steps.
class TutorialModule {
public:
    // The values are bit numbers.
    enum class TutorialType {
        SpeedWorld_0 = 0,
        SpeedWorld_1 = 1,
        SpeedWorld_2 = 2,
        SpeedWorld_10 = 3,
        SpeedWorld_20 = 4,
        SpeedStage_1 = 8,
        SpeedStage_2 = 9,
        SpeedStage_41 = 10,
        ItemWorld_0 = 16,
        ItemWorld_3 = 17,
        ItemWorld_20 = 18,
        ItemWorld_40 = 19,
        ItemWorld_100 = 20,
        ItemStage_1 = 24,
        ItemStage_3 = 25,
        Trailer_0 = 26,
        LineWorld_0 = 27,
        LineWorld_1 = 28,
        LineWorld_2 = 29,
        LineWorld_3 = 30,
        LineStage_1 = 31,
        LineStage_2 = 32,
    };

    explicit constexpr TutorialModule(OneMessage::AccountCheck& account) : account(&account) {}

    bool IsTutoEnd(TutorialType tType) const;
    // Without telling the server.
    void CompleteTuto(TutorialType tType) const;
    // Replaces the whole mask.
    void SetTutorial(int64_t bit) const;
    // Reports the step; once the server agrees, grants its reward and marks it finished.
    void UpdateTutorial(TutorialType tType, std::function<void(bool)> OnResult = {}) const;

private:
    OneMessage::AccountCheck* account;
};

using TutorialType = TutorialModule::TutorialType;
