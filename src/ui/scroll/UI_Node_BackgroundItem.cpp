/*
 * Eases a cell between its normal and its selected scale and switches its mark along with it.
 */
#include "ui/scroll/UI_Node_BackgroundItem.h"

REGISTER_COMPONENT(UI_Node_BackgroundItem);

namespace {
constexpr float kResizeSeconds = 0.15f;
}

void UI_Node_BackgroundItem::Configure(Attributes& attributes) {
    attributes.Read("selectedScale", selectedScale);
}

void UI_Node_BackgroundItem::SetSelected(bool value) {
    // Two resizes at once would both set the scale. The new one starts from the current scale, so
    // a reversal does not jump.
    resizing.Cancel();
    resizing = Routine::Run(this, Resize(value));
}

Routine UI_Node_BackgroundItem::Resize(bool enlarge) {
    if (enlarge) selected->SetActive(true);
    const float from = node->Scale().x;
    const float to = enlarge ? selectedScale : 1;
    co_await Animate(kResizeSeconds, [&](float progress) { SetScale(Lerp(from, to, progress)); });
    // When shrinking, the mark goes only after the ease.
    selected->SetActive(enlarge);
}
