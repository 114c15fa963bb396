/*
 * Fades the screen in, runs the queued actions behind it and fades it out again. Uncover waits for
 * the running Cover first, so a quick Close cannot skip the actions.
 */
#include "ui/popups/Pop_Loading.h"

#include "data/DataMgr.h"
#include "engine/animation/Particles.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(Pop_Loading);

namespace {
constexpr int kHintCount = 14;
}

Pop_Loading::Pop_Loading() : particle(this, "particle"), txtDescript(this, "txtDescript") {}

bool Pop_Loading::OpenWithAction(Action endCall) {
    PopupBase::Open(Dim::None);
    SetDescript(DataMgr::GetString(Format("_help_loading_{0}", Random::Looks().Range(0, kHintCount))));
    particle->Play();
    whenCovered.push_back(std::move(endCall));
    uncovering.Cancel();
    // A fade cancelled midway leaves its actions in whenCovered, and the new Cover runs them too.
    covering.Cancel();
    covering = Start(Cover());
    return true;
}

void Pop_Loading::Close(Action EndCall) {
    if (!IsOpen()) return Call(EndCall);
    particle->StopAndClear();
    uncovering = Start(Uncover(std::move(EndCall)));
}

void Pop_Loading::FadeAndClose(Action then) {
    Close([this, then = std::move(then)] {
        Close();
        Call(then);
    });
}

void Pop_Loading::SetDescript(std::string text) {
    txtDescript->SetText(std::move(text));
}

Routine Pop_Loading::Cover() {
    co_await FadeIn(node);
    // Emptying the list before the calls lets an action queue another without disturbing the loop.
    for (const Action& action : std::exchange(whenCovered, {})) Guarded([&] { Call(action); });
}

Routine Pop_Loading::Uncover(Action endCall) {
    co_await Finished(covering);
    co_await FadeOut(node);
    Call(endCall);
}
