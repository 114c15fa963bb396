#include "engine/widgets/layout/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace {

constexpr int kMaxRounds = 32;

std::vector<Ref<LayoutController>> queue;
uint64_t arrangeCount = 0;

int Depth(const Node* node) {
    int depth = 0;
    for (; node; node = node->Parent()) ++depth;
    return depth;
}

std::vector<LayoutController*> TakeInnermostFirst() {
    std::vector<LayoutController*> batch;
    for (const auto& controller : std::exchange(queue, {})) {
        if (controller) batch.push_back(controller);
    }
    std::ranges::stable_sort(batch, std::greater(), [](const auto* controller) { return Depth(controller->node); });
    return batch;
}

}  // namespace

void LayoutController::MarkDirty() {
    if (!std::exchange(queued, true)) queue.emplace_back(this);
}

float Layout::MinSize(const Node& node, int axis) {
    if (const auto* element = node.Get<LayoutElement>(); element && element->Min()[axis] >= 0) {
        return element->Min()[axis];
    }
    const auto* group = node.Get<LayoutGroup>();
    return group ? group->MinSize(axis) : 0;
}

float Layout::PreferredSize(const Node& node, int axis) {
    float preferred = 0;
    if (const auto* element = node.Get<LayoutElement>(); element && element->Preferred()[axis] >= 0) {
        preferred = element->Preferred()[axis];
    } else if (const auto* group = node.Get<LayoutGroup>()) {
        preferred = group->PreferredSize(axis);
    } else if (auto* graphic = node.Get<Graphic>()) {
        preferred = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight(node.Size().x);
    }
    return std::max(preferred, MinSize(node, axis));
}

void Layout::SetSize(Node& node, int axis, float length) {
    constexpr float kRoundingError = 0.001f;
    Vec2 size = node.Size();
    if (std::abs(size[axis] - length) < kRoundingError) return;
    size[axis] = length;
    node.SetSize(size);
}

void Layout::Run() {
    Settle(nullptr);
}

void Layout::RebuildNow(Node* root) {
    root->Visit([](Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* controller = dynamic_cast<LayoutController*>(component.get())) controller->MarkDirty();
        }
    });
    Settle(root);
}

uint64_t Layout::ArrangeCount() {
    return arrangeCount;
}

void Layout::Settle(const Node* forcedRoot) {
    for (int round = 0; round < kMaxRounds && !queue.empty(); ++round) {
        for (LayoutController* controller : TakeInnermostFirst()) {
            const bool forced = forcedRoot && controller->Enabled() && controller->node->IsWithin(forcedRoot);
            if (controller->Running() || forced) {
                ++arrangeCount;
                Guarded([&] {
                    controller->Arrange(0);
                    controller->Arrange(1);
                });
            }
            // Only now, so that a controller's own changes do not queue it again.
            controller->queued = false;
        }
    }
}
