/*
 * Dresses a map button for an ordinary or a special stage and passes its taps on. Both setters go
 * through Assign, which stores the stage and stops the pulse, and then add what differs: the
 * number and the pulse, or the bubble. The click handler is added once and reads the stored fields
 * at the time of the tap, so a reassigned button reports its new stage.
 */
#include "lobby/map/QFSceneButton.h"

#include "data/DataMgr.h"

REGISTER_COMPONENT(QFSceneButton);

void QFSceneButton::OnLoad() {
    myButton->onClick.Add(this, [this] { Call(btnCallBack, chapterIdx, stageIdx, gap); });
}

void QFSceneButton::SetButton(int chapter, int sceneIdx, Sprite ground, int stageGap, OnStageButtonClick callback) {
    Assign(chapter, sceneIdx, std::move(ground), stageGap, std::move(callback));
    isSpecial = false;

    const std::string number = std::to_string(DataMgr::GetStageTotalIdx(chapter, sceneIdx) + 1);
    node->name = "stage_" + number;
    txtIdx->SetEnabled(true);
    txtIdx->SetText(number);
    if (gap == 0) tweener->Restart();
}

void QFSceneButton::SetSpButton(int chapter, int sceneIdx, Sprite ground, Sprite bubble, int stageGap,
                                OnStageButtonClick callback) {
    Assign(chapter, sceneIdx, std::move(ground), stageGap, std::move(callback));
    isSpecial = true;

    node->name = fmt::format("special_{}", sceneIdx + 1);
    if (txtIdx) txtIdx->SetEnabled(false);
    if (!imgBubble) return;
    // The bubble has to be tested here, before the next line moves it away.
    imgBubble->SetActive(static_cast<bool>(bubble));
    imgBubble->SetSprite(std::move(bubble));
    imgBubble->SetNativeSize();
}

std::optional<Rect> QFSceneButton::NumberReach() const {
    if (!txtIdx || !txtIdx->Enabled() || !txtIdx->node->ActiveInHierarchy()) return std::nullopt;
    const Vec2 pivot = rectBg->WorldPosition();
    // Growth from the present scale to the largest of the pulse: with a tween from 1 to 1.1 and a
    // present scale of 1.05 it is 1.1 / 1.05. The result is thus the same at whatever moment of
    // the pulse it is asked for.
    const float growth = std::max(tweener->from.x, tweener->to.x) / rectBg->Scale().x;
    const Rect shown = txtIdx->node->ToWorld().Bounds(txtIdx->InkRect());
    return Rect{pivot + (shown.min - pivot) * growth, pivot + (shown.max - pivot) * growth};
}

void QFSceneButton::Assign(int chapter, int sceneIdx, Sprite ground, int stageGap, OnStageButtonClick callback) {
    chapterIdx = chapter;
    stageIdx = sceneIdx;
    gap = stageGap;
    btnCallBack = std::move(callback);
    imgGround->SetSprite(std::move(ground));
    if (unreached) unreached->SetActive(gap < 0);
    tweener->Stop();
    rectBg->SetScale(1);
}

void QFSceneButton::SetParent(Node* parent) {
    node->SetParent(parent);
    node->SetScale(1);
}
