// The `listen` step: follows a tutorial for as long as it only talks and shows pictures.
#include "engine/scene/Node.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace drive {
namespace {

constexpr float kReadingSeconds = 0.6f;  // a picture ignores its buttons at first
constexpr int kMostTaps = 40;

// What moves the tutorial on; null when it waits for the player, or is over.
Node* WayOn() {
    for (const char* path : {"pager/btnNext", "pager/btnDone", "pager/btnOk", "pf_TalkBox/nextMark"}) {
        if (Node* node = FindVisible(path)) return node;
    }
    return nullptr;
}

const Step listen("listen", [](Session& session, Arguments&) {
    session.WaitUntil("a tutorial", [] { return WayOn() != nullptr; });
    for (int taps = 0; taps < kMostTaps; ++taps) {
        session.RunFor(kReadingSeconds);
        const Node* way = WayOn();
        if (!way) return;
        session.TapAt(way->WorldRect().Center());
    }
    throw Failure("the tutorial does not end");
});

}  // namespace
}  // namespace drive
