/*
 * Fills the popup with a duel's outcome and reports Ok, from the button or the back key, to the
 * caller's callback.
 */
#include "stageflow/battle/results/Pop_PvpResult.h"

#include "engine/text/Format.h"

REGISTER_COMPONENT(Pop_PvpResult);

void Pop_PvpResult::OnLoad() {
    btnOk->onClick.Add(this, [this] { OnButtonUp(SystemPopup::Answer::Ok); });
}

void Pop_PvpResult::Open(PvpResult pvpResult, int seconds, int points, Sprite icon, AnswerCallback answer) {
    PopupBase::Open();
    resultAnimator->SetInteger("result", static_cast<int>(pvpResult));
    Picture->SetSprite(std::move(icon));
    // 125 seconds are shown as 2 and 5.
    playTime->SetText(Format("{0}분 {1}초", seconds / 60, seconds % 60));
    pvpPoint->SetText(std::to_string(points));
    Answer = std::move(answer);
}

bool Pop_PvpResult::Close(bool esc) {
    // The callback runs before the popup closes.
    if (esc) OnButtonUp(SystemPopup::Answer::Ok);
    return PopupBase::Close(esc);
}
