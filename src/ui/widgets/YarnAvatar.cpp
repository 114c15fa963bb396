/*
 * Shows and places the speech bubble of an animated figure and measures both in world space.
 * Bubble positions are set in local units, so world distances are divided by the length of the
 * node's world axis. A click on the bubble goes through OnClick to the callback given to SetClick.
 */
#include "ui/widgets/YarnAvatar.h"

#include "ui/IconMgr.h"

REGISTER_COMPONENT(YarnAvatar);

namespace {

constexpr float kFigureHeight = 130;

}  // namespace

void YarnAvatar::OnLoad() {
    imgBubble->SetActive(false);
    btnBubble->onClick.Add(this, &YarnAvatar::OnClick);
}

void YarnAvatar::OnDisable() {
    if (destroyWhenDisable) node->Destroy();
}

void YarnAvatar::OnDestroy() {
    // Lets go of the bubble sheet with the figure.
    if (Image* bubble = imgBubble.Get()) bubble->SetSprite(Sprite());
}

void YarnAvatar::SetBubble(int bubbleStatus, std::string text) {
    if (bubbleStatus == NONE) imgBubble->SetActive(false);
    // NONE ends here too, after hiding the bubble; unknown numbers leave it untouched.
    if (bubbleStatus != NORMAL && bubbleStatus != BATTLEPASS) return;

    imgBubble->SetActive(true);
    // Bubble sprites count from 0: NORMAL takes 0 and BATTLEPASS 1.
    imgBubble->SetSprite(IconMgr::GetBubble(bubbleStatus - NORMAL));
    // The bubble's height follows the figure's scale: at 0.5 it stands at 65.
    imgBubble->node->SetLocalPosition({skeleton->node->Position().x, skeleton->node->Scale().y * kFigureHeight});
    txtBubble->SetText(std::move(text));
}

void YarnAvatar::SetBubbleDelay(int bubbleStatus, std::string text, float delay) {
    // An old bubble must not stay up during the delay.
    imgBubble->SetActive(false);
    Start(SetBubbleDelayRoutine(bubbleStatus, std::move(text), delay));
}

Routine YarnAvatar::SetBubbleDelayRoutine(int bubbleStatus, std::string text, float delay) {
    co_await Seconds(delay);
    SetBubble(bubbleStatus, std::move(text));
}

void YarnAvatar::KeepBubbleWithin(float left, float right) {
    Node& bubble = *imgBubble->node;
    // Starts again from above the head, so that repeated calls do not add up their shifts.
    bubble.SetLocalPosition({skeleton->node->Position().x, bubble.LocalPosition().y});
    const Rect shown = BubbleRect();
    // When the bubble fits, at most one term is not 0. A bubble from 80 to 120 with right at 100
    // gives -20, which is -10 in local units at a world scale of 2.
    const float shift = std::max(0.f, left - shown.min.x) - std::max(0.f, shown.max.x - right);
    bubble.SetLocalPosition(bubble.LocalPosition() + Vec2(shift / glm::length(node->ToWorld().x), 0));
}

Rect YarnAvatar::BubbleRect() const {
    const float scale = glm::length(node->ToWorld().x);
    const Vec2 size = imgBubble->node->Size() * scale;
    const Vec2 foot = imgBubble->node->WorldPosition();  // its pivot is the middle of its bottom edge
    return {foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)};
}

std::vector<Rect> YarnAvatar::FigureReach() const {
    constexpr std::string_view kHop = "hop";  // the part of the figure that leaves the ground
    const Node* hop = skeleton->node->Find(kHop);
    if (!hop) return {};
    // The rise is measured in the units of the hop node's parent, so the parent's vertical scale
    // turns it into world units.
    const float rise = skeleton->HighestRise(skeleton->Current(), kHop) * glm::length(hop->Parent()->ToWorld().y);
    std::vector<Rect> reach;
    hop->Visit([&](const Node& part) {
        if (!part.Get<Graphic>() || part.Size() == Vec2(0)) return;
        const Rect shown = part.WorldRect();
        // Only the top edge is raised: the rectangle covers the picture both where it is now and
        // at the top of the hop.
        reach.push_back({shown.min, shown.max + Vec2(0, rise)});
    });
    return reach;
}

void YarnAvatar::SetClick(Action callback) {
    onClick = std::move(callback);
    btnBubble->SetInteractable(true);
    btnBubble->node->takesInput = true;
}
