/*
 * Runs a talking character that moves a script forward one press at a time. SetTalk fills, sizes
 * and places the bubble; a press on the blocker, or MoveOnByKey, ends in OnNext, which hands the
 * listener a rising step number. Placement is by trial: SetPos moves the character, then measures
 * what it covers. Lifting borrows an element's sort order, which goes back before the box is
 * destroyed. Enabled boxes share a static list that the key and backdrop queries read.
 */
#include "ui/TalkBox.h"

#include "engine/animation/Animator.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerArea.h"

REGISTER_COMPONENT(TalkBox);

namespace {
constexpr float kMaxTextWidth = 350;
constexpr float kBubbleMargins = 40;
constexpr float kBlindAlpha = 0.25f;
constexpr float kBelowTop = 281;
constexpr float kBelowCenter = 140;
// The character's picture stands on its point, about this large at its scale.
constexpr Vec2 kCharacterSize{160, 175};
constexpr int kLiftedOrder = 1;
constexpr int kFrontOrder = 2;

std::vector<Rect> RectsOf(const std::vector<const Node*>& nodes) {
    std::vector<Rect> rects;
    for (const Node* shown : nodes) rects.push_back(shown->WorldRect());
    return rects;
}

// A node without a sort order of its own takes that of its nearest ancestor that has one, or 0
// when none does.
int OrderOf(const Node* node) {
    while (node && !node->sortOrder) node = node->Parent();
    return node ? *node->sortOrder : 0;
}
}  // namespace

TalkBox::TalkBox()
    : imgBackBlock(this, "imgBackBlock"),
      tapArea(this, "imgBackBlock"),
      txtSpeech(this, "txtSpeech"),
      amtTalkBox(this, ".") {}

Ref<TalkBox> TalkBox::Create(Node* parent) {
    return Templates::Instantiate<TalkBox>("help/pf_TalkBox", parent);
}

void TalkBox::OnCreate() {
    tapArea->onDown.Add(this, &TalkBox::OnNext);
}

void TalkBox::OnEnable() {
    ++enabledCount;
    enabledBoxes.push_back(this);
}

void TalkBox::OnDisable() {
    --enabledCount;
    std::erase(enabledBoxes, this);
    SelfDestroy();
}

bool TalkBox::MoveOnByKey() {
    // The newest first, as it is drawn over the others.
    for (auto box = enabledBoxes.rbegin(); box != enabledBoxes.rend(); ++box) {
        if ((*box)->TakesTapsInFront()) {
            (*box)->OnNext();
            // The walk must end here: a listener that disables the box erases it from this vector.
            return true;
        }
    }
    return false;
}

bool TalkBox::IsBackdrop(const Node* node) {
    return std::ranges::any_of(enabledBoxes, [node](const TalkBox* box) {
        return box->imgBackBlock->node == node && box->tapArea->Enabled();
    });
}

bool TalkBox::TakesTapsInFront() const {
    // A bubble that waits for a press elsewhere, as on a button that the lesson holds up, lets its tap do nothing.
    if (!onNext || !tapArea->Enabled() || !tapArea->node->ActiveInHierarchy()) return false;
    const Rect area = imgBackBlock->node->WorldRect();
    const Vec2 quarter = area.Size() / 4.f;
    const Vec2 middle = area.Center();
    // One uncovered point is enough. For an 800 by 600 blocker these are its centre and the four
    // points 200 across and 150 up or down from it.
    const std::array points{middle, middle - quarter, middle + quarter, middle + Vec2(quarter.x, -quarter.y),
                            middle + Vec2(-quarter.x, quarter.y)};
    return std::ranges::any_of(points, [&](Vec2 point) { return EventSystem::Hit(point) == imgBackBlock->node; });
}

void TalkBox::SetTalk(const std::string& text, bool isBlind) {
    speechBubble->SetActive(true);
    // This also shows the next mark, so a caller that wants it hidden must call
    // ShowNextMark(false) after SetTalk.
    SetBlock(true);
    SetBlind(isBlind);
    txtSpeech->SetText(text);
    const Vec2 size = txtSpeech->SnugSize(kMaxTextWidth);
    txtSpeech->node->SetSize(size);
    speechBubble->SetSize(size + kBubbleMargins);
    // Covers measures the bubble, so its new size must be set by now; a text of 200 by 30 gives
    // 240 by 70.
    if (standClearOf) SetPos(standPos, RectsOf(standClearOf()));
}

void TalkBox::OnLateUpdate() {
    if (!standClearOf) return;
    // A character that has dodged stays there until it covers something again or a new text
    // retries the preferred place.
    if (const std::vector<Rect> keepClear = RectsOf(standClearOf()); Covers(keepClear)) SetPos(standPos, keepClear);
}

void TalkBox::OnNext() {
    amtTalkBox->Play("talkBox_Bubble");
    // callIdx starts at -1, so the first press gives step 0. It is raised before the call, so a
    // ResetIndex by the listener makes the next press 0 again.
    Call(onNext, this, ++callIdx);
}

void TalkBox::SetBlind(bool blind) {
    imgBackBlock->color = Color::Black().WithAlpha(blind ? kBlindAlpha : 0);
}

void TalkBox::SetBlock(bool block) {
    imgBackBlock->SetEnabled(block);
    tapArea->SetEnabled(block);
    nextMark->SetActive(block);
}

void TalkBox::ShowIcon(bool show) {
    imgCharacter->SetActive(show);
}

void TalkBox::ShowTalkBox(bool show) {
    rtfCharacter->SetActive(show);
}

void TalkBox::SetPos(EPos pos) {
    constexpr float kHeight = Screen::kCanvasSize.y;
    const float nudge = nudges.at(static_cast<size_t>(pos));
    switch (pos) {
        case EPos::Top: return rtfCharacter->SetPosition({0, kHeight - kBelowTop + nudge});
        case EPos::Center: return rtfCharacter->SetPosition({0, kHeight / 2 - kBelowCenter + nudge});
        case EPos::Bottom: return rtfCharacter->SetPosition({0, nudge});
    }
}

void TalkBox::SetPos(EPos preferred, std::span<const Rect> keepClear) {
    const auto clear = [&](EPos pos) {
        SetPos(pos);
        return !Covers(keepClear);
    };
    if (clear(preferred)) return;
    // With Center preferred, the order is Center, Bottom, Top, then back to Center if all three
    // cover something.
    for (const EPos pos : {EPos::Bottom, EPos::Center, EPos::Top}) {
        if (pos != preferred && clear(pos)) return;
    }
    SetPos(preferred);
}

bool TalkBox::Covers(std::span<const Rect> rects) const {
    const Rect covered = Covered();
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Overlaps(covered); });
}

void TalkBox::StandClearOf(EPos preferred, std::function<std::vector<const Node*>()> keepClear) {
    standPos = preferred;
    standClearOf = std::move(keepClear);
    SetPos(standPos, RectsOf(standClearOf()));
}

Rect TalkBox::Covered() const {
    if (!rtfCharacter->ActiveInHierarchy()) return {};
    Rect covered = speechBubble->ActiveSelf() ? speechBubble->WorldRect() : Rect{};
    if (imgCharacter->ActiveSelf()) {
        const Vec2 foot = imgCharacter->WorldPosition();
        // The node's position is the middle of the feet: at (100, 50) the figure spans (20, 50) to
        // (180, 225).
        const Rect figure{foot - Vec2(kCharacterSize.x / 2, 0), foot + Vec2(kCharacterSize.x / 2, kCharacterSize.y)};
        covered = covered.Empty() ? figure : covered.Union(figure);
    }
    return covered;
}

void TalkBox::Nudge(EPos pos, float dy) {
    // Replaces any earlier amount and shows at the next SetPos.
    nudges.at(static_cast<size_t>(pos)) = dy;
}

void TalkBox::SetFrontTarget(Node* target) {
    // A second entry would save the already lifted order, so one RestoreTarget would leave the
    // element raised.
    if (std::ranges::any_of(lifted, [&](const Lifted& entry) { return entry.target.Get() == target; })) return;
    if (!lifted.empty()) Log::Warning("cachingParent Overlap.");
    // With the box at order 10, the element gets 11 and the character 12. An unset order is saved
    // as unset, so restoring lets the element inherit again.
    lifted.push_back({target, std::exchange(target->sortOrder, OrderOf(node) + kLiftedOrder)});
    BringToFront(rtfCharacter);
}

std::vector<const Node*> TalkBox::LiftedTargets() const {
    std::vector<const Node*> targets;
    for (const Lifted& entry : lifted) {
        if (entry.target) targets.push_back(entry.target.Get());
    }
    return targets;
}

void TalkBox::BringToFront(Node* marker) const {
    marker->sortOrder = OrderOf(node) + kFrontOrder;
}

void TalkBox::RestoreTarget() {
    if (lifted.empty()) return;
    const Lifted last = lifted.back();
    lifted.pop_back();
    if (last.target) last.target->sortOrder = last.sortOrder;
}

void TalkBox::SelfDestroy() {
    // Emptying the list first keeps a repeated call, as from OnDisable, from destroying these
    // twice.
    for (const auto& other : std::exchange(destroyList, {})) {
        if (other) other->DestroyAtFrameEnd();
    }
    Timers::AtFrameEnd(this, [this] {
        while (!lifted.empty()) RestoreTarget();
        node->Destroy();
    });
}
