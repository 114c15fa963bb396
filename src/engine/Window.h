// The desktop window: it turns mouse, touch and keys into Input's events, and shows the scene tree.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Bitmap;
class WindowParts;
struct SDL_Window;
union SDL_Event;

class Window {
public:
    // Throws std::runtime_error, with a message for the player, when there is no display to draw on.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(Bitmap icon);

    // Calls step once a frame with the time since the last, until the window is closed or Engine::Quit is called, or
    // the given seconds have passed.
    void Run(const std::function<void(double seconds)>& step, double seconds = kForever);
    static constexpr double kForever = 1e300;

    // The two halves of a frame, for a caller with a loop of its own. The first returns whether any input has come.
    // The second returns whether it has shown a new picture.
    bool PollEvents();
    bool Present();

    Vec2i ToDesktop(Vec2 canvasPoint) const;

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void FollowTextInput();
    double FrameSeconds() const;

    Vec2i Pixels() const;
    Vec2 Points() const;
    Vec2 ToCanvas(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 canvasPoint) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<WindowParts> parts;  // where a frame that changed in a few places is shown there alone
    std::vector<Rect> changed;
    std::optional<Rect> textArea;
};
