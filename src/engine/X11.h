// What SDL leaves untold of an X11 display: a window's size as the server has it now, whether a window manager runs,
// the desktop's scale, and the errors that the server reports, which would otherwise end the program. Under another
// video driver the size is not known and no window manager is seen to be missing.
#pragma once

#include <optional>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace X11 {

// From now on an error that the server reports is logged, and the program goes on.
void LogErrors();
// Whether the server has reported an error since the last call. It reports them at the next request that waits for
// an answer, such as Size's.
bool TakeError();

// The window's size in pixels as the server has it at this moment; SDL learns it from events, which come later and,
// depending on the window manager, in any order, or not at all where none takes a window full screen.
std::optional<Vec2i> Size(SDL_Window* window);

// Whether no window manager runs on the window's screen: then nobody frames, moves or takes the window full screen.
bool Unmanaged(SDL_Window* window);

// From now on the server's events come to the program too, as SDL_SYSWMEVENT, beside what SDL makes of them.
void HearEvents();
// Where in the window the pointer was at the button press or release, the wheel's too, that the event tells of. SDL
// gives its own event for it the place of the last motion that the window heard, which is not where the pointer is
// once the window has moved under a pointer that lies still, nor for a press sent to the window alone.
std::optional<Vec2> ButtonPoint(const SDL_Event& event, SDL_Window* window);
// Whether the event says that the window's state, which its window manager keeps (full screen, maximised), changed.
bool StateChanged(const SDL_Event& event, SDL_Window* window);
// Whether the window manager shows the window full screen, as that state says now. A window manager may take it full
// screen or give it back by a key or menu of its own, of which SDL hears nothing. Unknown where none runs.
std::optional<bool> ManagedFullScreen(SDL_Window* window);

// The scale at which the desktop shows things (WindowPlace::DesktopScale), before any window is open.
float DesktopScale();

}  // namespace X11
