// The lobby's guided introduction to the three worlds. Whenever the lobby opens or the player switches worlds, it
// starts the one tutorial that is due, if any. All progress is in the account's mask, so a tutorial that is cut short
// starts again at the next opening.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "state/account/TutorialModule.h"
#include "state/local/LocalData.h"

class LobbyTutorial : public Component {
public:
    using StageMode = LocalData::StageModeValue;

    // Does nothing without `change`. While the server allows it, the player is first asked whether to skip them all.
    void LobbyTutorialCheck(StageMode world, bool change);

    // `cleared` is the world's number of cleared stages less one.
    static std::optional<TutorialType> DueStep(StageMode world, int cleared, const TutorialModule& progress);

private:
    void OnLoad() override;
    void OfferSkip(StageMode world);
    void ConfirmSkip(StageMode world);
    void StartTutorial(StageMode world);
    Routine Play(TutorialType step);

    Subscription running;
};
