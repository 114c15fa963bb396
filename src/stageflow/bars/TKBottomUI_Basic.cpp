/*
 * Draws the bottom bar and lets the score swell when it changes. AddScore goes through SetScore,
 * which alone writes the number and starts the pulse.
 */
#include "stageflow/bars/TKBottomUI_Basic.h"

#include "engine/text/Format.h"
#include "state/UserInfo.h"
#include "ui/IconMgr.h"

REGISTER_COMPONENT(TKBottomUI_Basic);

namespace {

constexpr float kPulsePeak = 2;
constexpr float kPulseSpeed = 9;  // scale a second

}  // namespace

void TKBottomUI_Basic::OnEnable() {
    imgYarn->SetSprite(IconMgr::GetYarnIcon(UserInfo::delegateYarn.id()));
    // A swell that was cut short must not leave the score too large.
    txtScore->SetScale(1);
}

void TKBottomUI_Basic::SetStageName(std::string caption, std::string name) {
    txtCaption->SetText(std::move(caption));
    txtStageName->SetText(std::move(name));
}

void TKBottomUI_Basic::SetScore(int value) {
    // An unchanged score is not drawn again, and a reset to 0 is drawn without a swell.
    if (std::exchange(score, value) == value) return;
    txtScore->SetText(FormatValue(score, "#,0"));
    if (score == 0) return;
    // Two pulses at once would both set the scale, so the older one ends first.
    pulse.Cancel();
    pulse = Start(Bubble());
}

void TKBottomUI_Basic::SetScoreEffect() {
    if (Running()) scoreChangeEffect->Play();
}

Routine TKBottomUI_Basic::Bubble() {
    // From 1 to 2 at 9 a second takes about 0.11 s, and the same back.
    constexpr float kSecondsEachWay = (kPulsePeak - 1) / kPulseSpeed;
    co_await Animate(kSecondsEachWay, [this](float t) { txtScore->SetScale(Lerp(1.f, kPulsePeak, t)); });
    co_await Animate(kSecondsEachWay, [this](float t) { txtScore->SetScale(Lerp(kPulsePeak, 1.f, t)); });
}
