/*
 * Turns a progress rate into a bar width, measured against the ground node's width.
 */
#include "app/title/TitleGauge.h"

#include <algorithm>

REGISTER_COMPONENT(TitleGauge);

namespace {

constexpr float kBarMargin = 4;

}  // namespace

void TitleGauge::Show(float rate, std::string text) {
    SetActive(true);
    // A ground 200 wide at rate 0.01 gives -2, held at 0.
    gaugeBar->SetWidth(std::max(0.f, rate * gaugeBarGround->Size().x - kBarMargin));
    percent->SetText(std::move(text));
}
