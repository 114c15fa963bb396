/*
 * Plays the combine effect and then shows the new yarn until a tap closes the stage. Play starts a
 * timed coroutine that ends in Reveal; a tap can bring Reveal forward, and a tap after it hides
 * the stage.
 */
#include "yarn/combine/CombineStage.h"

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/time/Timers.h"
#include "ui/IconMgr.h"
#include "ui/widgets/YarnAvatar.h"
#include "yarn/YarnDisplay.h"

REGISTER_COMPONENT(CombineStage);

namespace {
constexpr float kCombineSeconds = 4.3f;
constexpr double kLeastRevealSeconds = 1.5;
constexpr float kFigureScale = 1.5f;
}  // namespace

void CombineStage::OnLoad() {
    btnResultPanel->onClick.Add(this, &CombineStage::OnBgTouch);
}

void CombineStage::Play(const std::vector<int>& usedYarnIds, int newYarnId) {
    yarnId = newYarnId;
    // usedYarnIds must hold at least one id for each ingredient image, or at() throws.
    for (int i = 0; i < ingredients.size(); ++i) ingredients[i]->SetSprite(IconMgr::GetYarnIcon(usedYarnIds.at(i)));
    combineState = CombineState::COMBINE;
    result->SetActive(false);
    fxCombine->SetActive(true);
    SetActive(true);
    SwitchSound("combine");
    animation.Cancel();
    animation = Start(CombineCoroutine());
}

Routine CombineStage::CombineCoroutine() {
    co_await Seconds(kCombineSeconds);
    Reveal();
}

void CombineStage::Reveal() {
    combineState = CombineState::RESULT;
    SwitchSound("combineResult");
    fxCombine->SetActive(false);
    result->SetActive(true);
    YarnDisplay::PlaceFigure(yarnId, yarnPos, kFigureScale)
        ->skeleton->PlayThenLoop(Define::yarn_ani_open, Define::yarn_ani_base);
    txtYarn->SetText(DataMgr::GetYarnData(yarnId) ? TKUtility::YarnFullName(yarnId) : "");

    // Taps are ignored for 1.5 seconds, so a hasty second tap after skipping the effect does not
    // close the result unseen.
    btnResultPanel->SetInteractable(false);
    Timers::After(this, kLeastRevealSeconds, [this] { btnResultPanel->SetInteractable(true); });
    onRevealed.Raise();
}

void CombineStage::OnBgTouch() {
    if (combineState == CombineState::COMBINE) {
        // Without this the coroutine would reveal the yarn a second time.
        animation.Cancel();
        Reveal();
    } else if (combineState == CombineState::RESULT) {
        // Otherwise the figure would still be there at the next combine.
        yarnPos->DestroyChildren();
        SetActive(false);
    }
}

void CombineStage::SwitchSound(const std::string& clipName) {
    if (audioSource) audioSource->Stop();
    audioSource = SoundMgr::Play(clipName);
}
