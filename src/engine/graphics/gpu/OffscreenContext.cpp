/*
 * Starts SDL's offscreen video driver, then makes a hidden one-pixel window and an OpenGL ES 3.0
 * context on it; the destructor takes them down in reverse order.
 */
#include "engine/graphics/gpu/OffscreenContext.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/graphics/gpu/SoftwareThreads.h"

bool OffscreenContext::IsNeeded() {
    return !SDL_GetCurrentVideoDriver() || !SDL_GL_GetCurrentContext();
}

OffscreenContext::OffscreenContext() {
    SoftwareThreads::Choose();
    // Set before the video starts, since SDL would otherwise turn SIGINT and SIGTERM into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (window) context = SDL_GL_CreateContext(window);
    // The context stays null whichever step failed, so this one check covers them all.
    if (!context) throw std::runtime_error(fmt::format("Cannot draw offscreen: {}", SDL_GetError()));
}

OffscreenContext::~OffscreenContext() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}
