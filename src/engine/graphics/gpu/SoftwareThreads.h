// How many threads Mesa's software renderer draws with, where the game draws in software, on which cores, and which of
// its ways of drawing it leaves out. By its own default it starts one for each core, and a frame of a few changed areas
// then costs more in waking and meeting them than in drawing: docs/benchmarks.md has the figures behind the choices.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <sched.h>

namespace SoftwareThreads {

// The most that a frame of the canvas's size draws more quickly with.
constexpr int kChosen = 4;

int ChosenFor(int cores);  // kChosen, or fewer where fewer cores are there

// Before the first context is made: the threads, and the ways of drawing that the renderer leaves out. The player's own
// choices (LP_NUM_THREADS, LP_PERF) stand; a driver of a graphics card never reads the settings.
void Choose();

// The renderer's threads of the window's context. For every frame each wakes on a core of its own, whose caches have
// gone cold since the frame before: a step of the ambient clock that changed a few small areas then costs them more
// than it costs one core that stays warm beside the game's own thread. Such a frame is shown on one core, where it
// takes longer, which no input waits for.
class Team {
public:
    // Of the window's pixels: one core draws that share in about the time that the team takes for a whole frame.
    static bool FewForOneCore(float changedShare) { return changedShare <= 0.25f; }

    // Runs show, in which the renderer draws what it was given, with its threads and the calling thread kept to the
    // core that the caller is on, and lets them run where they could before once it returns, or where the player has
    // moved them meanwhile. Where a graphics card draws, or the renderer draws on the caller's thread alone, only runs
    // it.
    void OnOneCore(const std::function<void()>& show);

private:
    void LetGo(const cpu_set_t& one, cpu_set_t chosen);

    std::vector<int> threads;  // found at the first show
    bool listed = false;
    std::optional<cpu_set_t> given;  // to every thread, when they were last let go
};

}  // namespace SoftwareThreads
