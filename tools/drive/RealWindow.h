// The game's window on an X11 display, with a hand on that display's mouse and keyboard: what the driver does then
// takes the whole way of a player's input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Window.h"
#include "engine/input/Input.h"

namespace drive {

class RealWindow {
public:
    RealWindow();
    void Refresh();  // once a frame

    // These return once the window has got the events.
    void Mouse(TouchPhase phase, Vec2 canvasPoint);
    void Type(const std::string& text);
    void Press(const std::string& keys);  // as xdotool names them, a chord's modifier first: "shift+Insert"
    // The window manager moves the window, and the pointer lies still, until the point lies under the pointer.
    void MoveUnder(Vec2 canvasPoint);

private:
    void Send(std::vector<std::string> words);

    Window window{"Tasselkin"};
    std::optional<Vec2i> pointer;
};

}  // namespace drive
