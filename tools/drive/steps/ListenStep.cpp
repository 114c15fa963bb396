// The `listen` step: follows a tutorial for as long as it only talks and shows pictures.
#include "engine/scene/Node.h"
#include "lobby/tutorial/TutorialGuide.h"
#include "tools/drive/Finder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"
#include "ui/TalkBox.h"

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

// The mascot and its bubble leave what the step shows, and what the guide keeps readable, to see.
void CheckTheMascot() {
    const Node* shown = FindVisible("pf_TalkBox");
    const TalkBox* box = shown ? shown->Get<TalkBox>() : nullptr;
    if (!box) return;
    std::vector<const Node*> keepClear = box->LiftedTargets();
    std::ranges::copy(TutorialGuide::KeepReadable(), std::back_inserter(keepClear));
    const Rect covered = box->Covered();
    for (const Node* part : keepClear) {
        if (part->WorldRect().Overlaps(covered)) throw Failure(fmt::format("the mascot covers {}", part->Path()));
    }
}

const Step listen("listen", [](Session& session, Arguments&) {
    session.WaitUntil("a tutorial", [] { return WayOn() != nullptr; });
    for (int taps = 0; taps < kMostTaps; ++taps) {
        session.RunFor(kReadingSeconds);
        CheckTheMascot();
        const Node* way = WayOn();
        if (!way) return;
        session.TapAt(way->WorldRect().Center());
    }
    throw Failure("the tutorial does not end");
});

}  // namespace
}  // namespace drive
