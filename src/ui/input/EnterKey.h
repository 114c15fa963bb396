// The button that Enter presses in a popup: the one that goes forward, never the way back. A popup names it, or has
// one of the usual names of a popup's forward button, or has only one button that is not a way back; otherwise Enter
// does nothing there.
#pragma once

#include <string_view>

class Button;
class Node;

namespace EnterKey {

// Whether a button, by its name, closes or cancels.
bool IsWayBack(std::string_view buttonName);

// The named button if it can be pressed now; without a name, the first pressable one of the usual forward names, or
// else the one pressable button below `root` that is not a way back. None when there are several.
Button* ButtonOf(const Node& root, std::string_view named = {});

}  // namespace EnterKey
