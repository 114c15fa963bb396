// The frame loop without a window: one exists at a time, and everything scheduled or in the tree ends with it.
#pragma once

#include <functional>

#include "engine/core/Event.h"

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    // One frame: a pending scene load, input, OnStart and OnUpdate, timers and routines, OnLateUpdate, layout, the end
    // of the frame; then what was destroyed is freed.
    void Step(double seconds);

    // Sets how the process's heap keeps and gives back memory. The window calls it before the graphics driver starts
    // its threads, and so does the engine where there is no window.
    static void ConfigureHeap();

    // Asks whoever runs the frames to stop after this one.
    static void Quit();
    static void CancelQuit();
    static bool QuitRequested();
    // The window manager closes the window: Quit, unless the guard answers that the game asks the player first and
    // quits itself if they agree. Without a guard it always quits.
    static void RequestClose();
    static void GuardClose(std::function<bool()> asksFirst);

    static Event<bool>& FocusChanged();
    static Event<>& Quitting();  // as the engine ends, while everything still stands
};
