// An OpenGL ES 3 context that needs no display, current for as long as this lives.
#pragma once

struct SDL_Window;

class OffscreenContext {
public:
    static bool IsNeeded();  // no other context is current

    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
