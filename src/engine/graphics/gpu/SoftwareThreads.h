// How many threads Mesa's software renderer draws with, where the game draws in software. By its own default it starts
// one for each core, and a frame of a few changed areas then costs more in waking and meeting them than in drawing:
// docs/benchmarks.md has the figures behind the choice.
#pragma once

namespace SoftwareThreads {

// The most that a frame of the canvas's size draws more quickly with.
constexpr int kChosen = 4;

int ChosenFor(int cores);  // kChosen, or fewer where fewer cores are there

// Before the first context is made. The player's own choice (LP_NUM_THREADS) stands; a driver of a graphics card never
// reads the setting.
void Choose();

}  // namespace SoftwareThreads
