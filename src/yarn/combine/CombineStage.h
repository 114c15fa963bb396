// The stage that covers the combine page while three yarns whirl into one, and then presents the new yarn.
#pragma once

#include <vector>

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/SoundMgr.h"

// Play can be called again once the stage has closed: it resets the state and cancels what is left
// of the last animation.
class CombineStage : public Component {
public:
    // Decides what a tap does: COMBINE skips to the result, RESULT closes the stage, and IDLE, the
    // state before the first Play, ignores it.
    enum class CombineState { IDLE, COMBINE, RESULT };

    // Raised at the reveal, whether the effect ran its time or was skipped.
    Event<> onRevealed;

    void Play(const std::vector<int>& usedYarnIds, int newYarnId);

private:
    void OnLoad() override;
    void OnDisable() override { SwitchSound(""); }
    Routine CombineCoroutine();
    void Reveal();
    void OnBgTouch();
    void SwitchSound(const std::string& clipName);

    Child<Button> btnResultPanel{this, "btnResultPanel"};
    Child<Node> fxCombine{this, "fxCombine"};
    Children<Image> ingredients{this, "ingredient"};
    Child<Node> result{this, "result"};
    Child<Label> txtYarn{this, "txtYarn"};
    Child<Node> yarnPos{this, "yarnPos"};

    CombineState combineState = CombineState::IDLE;
    int yarnId = 0;
    Subscription animation;
    AudioSourcePtr audioSource;
};
