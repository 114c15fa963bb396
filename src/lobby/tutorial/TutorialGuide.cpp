/*
 * Runs one talk bubble, one lifted target and one marker for a script. The bubble is made on first
 * use and dropped by Leave, so a script may talk again after a picture or a pause. Lift, Frame and
 * PointAt first put back what the last of them showed, and Say and AskToPress then wait on a flag
 * that a tap or press sets.
 */
#include "lobby/tutorial/TutorialGuide.h"

#include "data/DataMgr.h"
#include "engine/scene/Templates.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Button.h"
#include "lobby/bars/QFMainTab.h"
#include "lobby/map/WorldmapScroll.h"
#include "ui/Prompt.h"
#include "ui/UIMgr.h"
#include "ui/popups/Pop_GraphicTuto.h"

TalkBox& TutorialGuide::Bubble() {
    if (!bubble) {
        bubble = TalkBox::Create(layer);
        if (UIMgr::MainTab) bubble->Nudge(TalkBox::EPos::Bottom, UIMgr::MainTab->node->Size().y);
    }
    return *bubble;
}

// Clears onNext, so that a tap can't set the flag of an earlier line; Say adds its own handler
// afterwards.
void TutorialGuide::Show(const std::string& key) {
    Bubble().SetTalk(DataMgr::GetString(key), dims);
    bubble->ShowTalkBox(true);
    bubble->SetPos(TalkBox::EPos::Bottom, KeepClear());
    bubble->onNext = nullptr;
}

std::vector<const Node*> TutorialGuide::KeepReadable() {
    std::vector<const Node*> parts = Prompt::Shown();
    if (!UIMgr::Instance) return parts;
    std::ranges::copy(UIMgr::Instance->FrontPopupHead(), std::back_inserter(parts));
    if (UIMgr::Instance->HasPopup() || !UIMgr::Instance->worldmapScroll) return parts;
    std::ranges::copy(UIMgr::Instance->worldmapScroll->ShownCards(), std::back_inserter(parts));
    if (const Node* stage = UIMgr::Instance->worldmapScroll->ShownPlayerStage()) parts.push_back(stage);
    return parts;
}

// What the step shows the player, and what stays to be read.
std::vector<Rect> TutorialGuide::KeepClear() const {
    std::vector<Rect> rects;
    for (const Node* shown : {lifted.Get(), marker.Get()}) {
        if (shown) rects.push_back(shown->WorldRect());
    }
    for (const Node* part : KeepReadable()) rects.push_back(part->WorldRect());
    return rects;
}

Routine TutorialGuide::Say(std::string key) {
    Show(key);
    // The flag is shared because the bubble keeps the handler, which may outlive this routine's
    // frame.
    const auto tapped = std::make_shared<bool>(false);
    bubble->onNext = [tapped](TalkBox*, int) { *tapped = true; };
    co_await Until([tapped] { return *tapped; });
}

Routine TutorialGuide::Say(std::string prefix, int first, int last) {
    for (int line = first; line <= last; ++line) co_await Say(fmt::format("{}_{}", prefix, line));
}

Routine TutorialGuide::AskToPress(Ref<Button> button, std::string key) {
    Show(key);
    bubble->ShowNextMark(false);
    // Lift has turned the target's input off, so one of Lift, Frame or PointAt must come before
    // this call.
    lifted->takesInput = true;
    const auto pressed = std::make_shared<bool>(false);
    button->onClick.Add(bubble.Get(), [pressed] { *pressed = true; });
    // A button that has gone can't be waited for.
    co_await Until([pressed, button] { return *pressed || !button || !button->node->ActiveInHierarchy(); });
    Leave();
}

Routine TutorialGuide::ShowPicture(std::string templateName) {
    Leave();
    const Ref<Pop_GraphicTuto> picture = Pop_GraphicTuto::Present(templateName);
    co_await Until([picture] { return !picture || !picture->IsOpen(); });
}

void TutorialGuide::Lift(Node* target) {
    // Has to come first: RestoreTarget in PutBack would otherwise undo the SetFrontTarget below.
    PutBack();
    Bubble().SetFrontTarget(target);
    lifted = target;
    lifted->takesInput = false;
}

void TutorialGuide::Frame(Node* target, Vec2 margin) {
    Mark("help/pf_Rect_HighLight", target, margin);
}

void TutorialGuide::PointAt(Node* target) {
    Mark("help/pf_HandAni", target, std::nullopt);
}

// The marker follows its target, which may still be gliding or popping up.
void TutorialGuide::Mark(const char* templatePath, Node* target, std::optional<Vec2> margin) {
    Lift(target);
    marker = Templates::Instantiate(templatePath, bubble->node);
    bubble->BringToFront(marker);
    const auto follow = [follower = marker, leader = Ref(target), margin] {
        if (!leader) return;
        const Rect rect = leader->WorldRect();
        follower->SetWorldPosition(rect.Center());
        // The margin is the total added, not that of each side: a target of 100 by 60 with a
        // margin of 20, 20 gets a marker of 120 by 80.
        if (margin) follower->SetSize(rect.Size() + *margin);
    };
    // Runs once right away, so that the marker needn't wait for the end of the frame to find its
    // place.
    follow();
    Timers::EveryFrame(marker.Get(), follow, Phase::EndOfFrame);
}

void TutorialGuide::PutBack() {
    if (lifted) std::exchange(lifted, nullptr)->takesInput = true;
    if (marker) marker->Destroy();
    if (bubble) bubble->RestoreTarget();
}

void TutorialGuide::Block() {
    Bubble().ShowTalkBox(false);
}

void TutorialGuide::Leave() {
    // Before the bubble goes, as PutBack needs it to restore the target. A second call finds
    // nothing left to do, so the destructor may follow a script's own Leave.
    PutBack();
    if (bubble) std::exchange(bubble, nullptr)->SelfDestroy();
}
