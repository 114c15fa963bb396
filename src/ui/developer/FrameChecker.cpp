/*
 * Moves the shown time a tenth of the way to each new frame's: after a steady 16 ms, one frame of
 * 66 ms shows as 21.
 */
#include "ui/developer/FrameChecker.h"

#include "engine/text/Format.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(FrameChecker);

void FrameChecker::OnUpdate() {
    constexpr float kSmoothing = 0.1f;
    deltaTime += (Time::Delta() - deltaTime) * kSmoothing;
    // No text until some time has passed, which also avoids dividing by zero.
    if (deltaTime > 0) text->SetText(Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}
