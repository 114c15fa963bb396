#include "ui/scroll/ScrollCue.h"

REGISTER_COMPONENT(ScrollCue);

namespace {

constexpr float kSlack = 2;  // what an elastic end or a rounding leaves below

}  // namespace

void ScrollCue::OnLateUpdate() {
    const float below = scroll->Viewport()->WorldRect().min.y - scroll->Content()->WorldRect().min.y;
    if (cue->ActiveSelf() != (below > kSlack)) cue->SetActive(below > kSlack);
}
