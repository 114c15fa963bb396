/*
 * Builds the numbers once, hooks up the drawing and hands the list over; after that, key presses
 * move it.
 */
#include "ui/lists/C2ScrollRectExample.h"

#include "ui/input/InputManager.h"

REGISTER_COMPONENT(C2ScrollRectExample);
REGISTER_COMPONENT(C2ScrollRectItemExample);

namespace {
constexpr int kNumberCount = 30;
// The second values are indices from 0, so D goes to item 19, the number 20.
constexpr std::pair<Key, int> kJumps[] = {{Key::A, 0}, {Key::S, 9}, {Key::D, 19}, {Key::F, 29}};
}  // namespace

void C2ScrollRectExample::OnCreate() {
    for (int number = 1; number <= kNumberCount; ++number) numbers.push_back(number);
    scrollRect->drawCall = [this](const std::vector<int>& shown) {
        for (int i = 0; i < slots.size(); ++i) {
            // kNoItem is -1 and must be caught before it is used as an index.
            slots[i]->Show(shown.at(i) == C2ScrollRect::kNoItem ? "" : std::to_string(numbers[shown[i]]));
        }
    };
    // Comes after drawCall is set, because it draws at once. The list is a member because the
    // scroll rect keeps a reference to it.
    scrollRect->SetItems(numbers, true);
}

void C2ScrollRectExample::OnUpdate() {
    for (const auto& [key, item] : kJumps) {
        if (InputManager::GetKeyDown(key)) scrollRect->Move(item);
    }
}
