// tasselkin-floor: the least that a start can cost here. A bare SDL and OpenGL ES program opens a window of the
// canvas's size, says when its context is there, and draws what Floor draws for a while. tasselkin-bench starts it.
#include <SDL.h>

#include "tests/benchmarks/Child.h"
#include "tests/benchmarks/Floor.h"

int main() {
    constexpr Vec2i kPixels{576, 1024};
    constexpr int kFrames = 120;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPixels.x, kPixels.y,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    Announce("context");
    {
        const Floor floor(kPixels);
        for (int frame = 0; frame < kFrames; ++frame) {
            floor.Draw();
            SDL_GL_SwapWindow(window);
        }
    }
    Announce("drawn");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    AnnouncePeak();
    return 0;
}
