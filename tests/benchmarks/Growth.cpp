// What a long session leaves behind: memory, nodes, and timers and routines, over 100 stages and 10 returns to the
// title, after ten stages and a return have filled the caches, played in a window. The heap is what is allocated,
// whatever the pages; where the graphics driver draws in software, the pictures uploaded are among both.
#include <cstdio>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Window.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "tests/benchmarks/Benchmarks.h"
#include "tests/benchmarks/Child.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

constexpr int kStages = 100;
constexpr int kStagesBetweenReturns = 10;

constexpr const char* kStage[] = {"ready 3",
                                  "tap Pop_StageReady/btnStart",
                                  "solve",
                                  "tap Pop_PhotoInfo/closeBtn",
                                  "tap Pop_SingleResult/btnOk",
                                  "see Panel_Lobby"};
constexpr const char* kReturn[] = {"server push type: PING result: RESULT_ERROR", "see Title", "lobby"};

struct Holdings {
    double mib = ResidentMib();
    double heapMib = HeapMib();
    double nodes = static_cast<double>(Node::LiveCount());
    double routines = static_cast<double>(Scheduler::LiveCount());
};

// In a window, so that the pictures that the screens upload are counted: a frame in 30 is shown, enough for every
// screen's to be uploaded, and those whose picture the game wants.
void Growth(benchmark::State& state) {
    constexpr int kShownFrames = 30;
    Window window("Tasselkin");
    TemporaryFolder home;
    const auto show = [&](double) {
        if (Time::Frame() % kShownFrames == 0 || Renderer::PictureWanted()) window.Present();
    };
    drive::Session session({.home = home.path, .afterFrame = show});
    const auto play = [&](const auto& steps) {
        for (const char* step : steps) drive::Step::Run(session, step);
    };
    for (auto _ : state) {
        play(std::initializer_list<const char*>{"server progress line 30", "server set 20004 500", "lobby"});
        for (int stage = 0; stage < kStagesBetweenReturns; ++stage) play(kStage);
        play(kReturn);
        const Holdings before;
        for (int stage = 1; stage <= kStages; ++stage) {
            play(kStage);
            if (stage % kStagesBetweenReturns != 0) continue;
            play(kReturn);
            // Whether it grows with the stages or levels off, as caches do.
            const Holdings now;
            fmt::print("after {} stages: {:+.1f} MiB resident, {:+.2f} MiB heap, {:+.0f} nodes, {:+.0f} routines\n",
                       stage, now.mib - before.mib, now.heapMib - before.heapMib, now.nodes - before.nodes,
                       now.routines - before.routines);
            std::fflush(stdout);
        }
        const Holdings after;
        state.counters["MiB"] = after.mib - before.mib;
        state.counters["heap_MiB"] = after.heapMib - before.heapMib;
        state.counters["nodes"] = after.nodes - before.nodes;
        state.counters["routines"] = after.routines - before.routines;
    }
}

}  // namespace

void AddGrowthRow() {
    AddRow("Growth", Growth)->Iterations(1)->Unit(benchmark::kSecond);
}
