// The desktop window: it turns mouse, touch and keys into Input's events, and shows the scene tree.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/gpu/SoftwareThreads.h"

class Bitmap;
class WindowParts;
struct SDL_Window;
union SDL_Event;
struct SDL_KeyboardEvent;

class Window {
public:
    // Throws std::runtime_error, with a message for the player, when there is no display to draw on. The window takes
    // the size, place and full-screen state kept in `placeFile`, fitted into a display as it is connected now, and
    // keeps them there as Run ends, with the size that the player chose rather than one fitted to a smaller display. A
    // first
    // window takes the canvas's size at the desktop's scale, or most of the display where that is less, at its shape.
    explicit Window(const std::string& title, std::filesystem::path placeFile = {});
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(Bitmap icon);
    // Shows a message over the window and waits until the player has read it.
    void Tell(const std::string& message) const;

    // Calls step once a frame with the time since the last, until the window is closed or Engine::Quit is called, or
    // the given seconds have passed.
    void Run(const std::function<void(double seconds)>& step, double seconds = kForever);
    static constexpr double kForever = 1e300;

    // The two halves of a frame, for a caller with a loop of its own. The first returns whether any input has come.
    // The second returns whether it has shown a new picture.
    bool PollEvents();
    bool Present();

    // Where the pointer stands on the desktop to press that point of the canvas.
    Vec2i ToDesktop(Vec2 canvasPoint) const;
    Vec2i Corner() const;  // of the window's inside, on the desktop

    std::function<void()> onShown;                      // after each frame that Present has shown
    double ShownPixels() const { return shownPixels; }  // of the window, by the frame shown last

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    bool HandleWindowKey(const SDL_KeyboardEvent& event);
    bool FullScreen() const;
    void SetFullScreen(bool on);
    void FollowManager();
    void FitFramed();
    void FitInsideFrame(int top, int left, int bottom, int right);
    void MaximiseOnceFitted();
    void NotePlace();
    void KeepPlace() const;
    void FollowTextInput();
    double FrameSeconds() const;

    Vec2i CurrentPixels() const;  // asks the windowing system
    Vec2 Points() const;
    Vec2 PointerToCanvas(Vec2 pointer) const;  // the window's point that the pointer stands on
    Vec2 ToCanvas(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 canvasPoint) const;

    // Where the window was last neither full screen nor maximised, and what it is now.
    struct Place {
        Rect bounds;
        Vec2 chosen{0};  // the size that the player gave the window, which may be more than a display can hold
        bool fullScreen = false;
        bool maximised = false;
    };

    SDL_Window* window = nullptr;
    std::filesystem::path placeFile;
    Place place;
    bool ownFullScreen = false;  // laid over the display by the game, where no window manager takes it full screen
    std::optional<bool> askedFullScreen;  // what the game last asked of the window manager, until its state shows it
    std::optional<std::chrono::steady_clock::time_point> fitFramedUntil;
    bool maximiseOnceFitted = false;  // kept maximised, at a size that this display's work area could not hold
    std::optional<std::chrono::steady_clock::time_point> maximisingUntil;  // asked to maximise, until it shows so
    std::optional<Vec2i> maximisedSize;                                    // as it last was
    std::optional<Vec2i> fittedSize;  // the size to which the game shrank the window to fit a display, while it has it
    Vec2i pixels{0};                  // the window's size when it was last asked
    void* context = nullptr;
    std::unique_ptr<WindowParts> parts;  // where a frame that changed in a few places is shown there alone
    std::vector<Rect> changed;
    double shownPixels = 0;
    SoftwareThreads::Team rasterisers;
    bool heardInput = false;  // in this frame
    // Where the server said a button was pressed or let go, in the event that it sent last, for SDL's event of it:
    // SDL makes that of the server's event alone, after any event of the pointer's coming into the window.
    std::optional<Vec2> serverButtonPoint;
    Vec2i partsShownAt{0};  // the size of the window at its last swap, when it shows parts of itself
    std::optional<Rect> textArea;
};
