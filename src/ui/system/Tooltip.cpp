/*
 * Sizes the tooltip to its text, places it at a point within the canvas and destroys it at the
 * next press. The text has to be set before the position, which is worked out from the node's
 * size.
 */
#include "ui/system/Tooltip.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

REGISTER_COMPONENT(Tooltip);

namespace {

constexpr int kMostWidenings = 4;
constexpr float kWidening = 50;
constexpr float kEdgeMargin = 5;

}  // namespace

void Tooltip::SetTooltipText(const std::string& text, float maxX) {
    descript->SetText(text);
    float width = std::min(descript->PreferredWidth(), maxX);
    // Text too tall for the canvas gets up to four widenings of 50, even beyond maxX, but never
    // past the canvas width.
    for (int i = 0; i < kMostWidenings && descript->PreferredHeight(width) >= Screen::kCanvasSize.y; ++i) {
        if (width + kWidening <= Screen::kCanvasSize.x) width += kWidening;
    }
    const Vec2 padding = -descript->node->SizeDelta();
    node->SetSize(glm::ceil(descript->SnugSize(width)) + padding);
}

void Tooltip::SetToolTip(Vec2 point, SystemPopup::ToolTipAnchor anchor) {
    using Anchor = SystemPopup::ToolTipAnchor;
    const bool above = anchor == Anchor::Bottom || (anchor == Anchor::Auto && point.y > 0);
    point.y += node->Size().y / (above ? 2 : -2);
    // The floor of 0 keeps the clamp's bounds in order: a tooltip larger than the canvas lands in
    // its centre.
    const Vec2 limit = glm::max((Screen::kCanvasSize - node->Size()) / 2.f - kEdgeMargin, Vec2(0));
    node->SetPosition(glm::clamp(point, -limit, limit));
    Start(CloseOnPress());
}

Routine Tooltip::CloseOnPress() {
    co_await NextFrame();  // the press that has opened it does not count
    co_await Until([] { return Input::PointerDown() || Input::KeyHeld(Key::Back); });
    node->Destroy();
}
