/*
 * Runs a waiting screen whose ball and tips move in two endless coroutines, restarted by SetLabel.
 * SetOtherLabel triggers the match animation and switches input off; the animation's end event
 * switches it on again and calls CallEndAnimatoin.
 */
#include "stageflow/battle/matching/Pop_PvpWaiting.h"

#include "engine/core/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/SoundMgr.h"

REGISTER_COMPONENT(Pop_PvpWaiting);

namespace {

constexpr float kBallDegreesPerSecond = 90;
constexpr int kTips = 9;
constexpr float kTickerStart = 678;
constexpr float kTickerSpeed = 200;

}  // namespace

void Pop_PvpWaiting::OnLoad() {
    btnCancel->onClick.Add(this, &Pop_PvpWaiting::OnButtonCancle);
    myAnimator->onEvent.Add(this, &Pop_PvpWaiting::OnAnimationEvent);
}

void Pop_PvpWaiting::SetLabel(GameMode gameMode) {
    SoundMgr::PlayBgm("bgm_4");
    // Only its own motions start again: the popup's opening fade goes on.
    ticker.Cancel();
    // Neither loop ends by itself. Two Rolls at once would turn the ball at twice its speed.
    rolling.Cancel();
    ticker = Start(ShowTips());
    rolling = Start(Roll());
    myAnimator->Play(gameMode == OneMessage::PVP_MODE ? "pvpWating_start" : "cbpWating_start");
}

void Pop_PvpWaiting::SetOtherLabel() {
    myAnimator->SetTrigger("match");
    EventSystem::SetEnabled(false);
}

void Pop_PvpWaiting::OnAnimationEvent(std::string_view name) {
    if (name == "SoundLabel") SoundMgr::Play("matchingLabel");
    if (name == "SoundSlide") SoundMgr::Play("matchingSlide");
    if (name != "OnEndAnimatoin") return;
    // Input returns before the callback runs, so whatever that opens can be used.
    EventSystem::SetEnabled(true);
    Call(CallEndAnimatoin);
}

Routine Pop_PvpWaiting::Roll() {
    for (;; co_await NextFrame()) rtfBall->SetRotation(rtfBall->Rotation() + kBallDegreesPerSecond * Time::Delta());
}

Routine Pop_PvpWaiting::ShowTips() {
    while (true) {
        txtDescript->SetKey(Format("_help_pvpWating_{0}", Random::Looks().Range(0, kTips)));
        const float width = txtDescript->PreferredWidth();
        txtDescript->node->SetWidth(width);
        // The time grows with the text, so that each tip moves at the same speed: a width of 322
        // makes 1000 units, or 5 seconds.
        co_await Animate((kTickerStart + width) / kTickerSpeed,
                         [this, width](float t) { txtDescript->node->SetX(Lerp(kTickerStart, -width, t)); });
    }
}
