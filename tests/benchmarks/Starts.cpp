// How long the game takes to start, against the floor: to its first title frame, and for a returning player to a
// world map that takes input. Each start is a fresh process; the floor is tasselkin-floor.
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/Window.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "tests/benchmarks/Benchmarks.h"
#include "tests/benchmarks/Child.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kStarts = 3;
constexpr int kCalmFrames = 30;   // the lobby has taken input for half a second: its first replies are in
constexpr double kPatience = 30;  // seconds

// Signs a guest in and leaves the game, so that the next start is a returning player's, an hour later.
void SignIn(const std::filesystem::path& home) {
    constexpr int64_t kHourMs = 3'600'000;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    drive::Session session({.home = home, .startMs = now - kHourMs});
    drive::Step::Run(session, "lobby");
}

// Times the child's starts to the moment it names, and reports the largest peak memory that any of them had.
void TimeStarts(benchmark::State& state, const std::vector<std::string>& command, const std::string& moment) {
    double peakMib = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(command);
        const std::optional<double> seconds = run.SecondsTo(moment);
        if (!run.succeeded || !seconds) {
            state.SkipWithError(("the program did not get to " + moment).c_str());
            return;
        }
        state.SetIterationTime(*seconds);
        peakMib = std::max(peakMib, run.peakMib);
    }
    state.counters["MiB"] = peakMib;
}

void ReportStart(benchmark::State& state, const std::string& moment) {
    TemporaryFolder home;
    SignIn(home.path);
    TimeStarts(state, {ProgramBeside("tasselkin-bench"), "--start", home.path}, moment);
}

void FloorStart(benchmark::State& state) {
    TimeStarts(state, {ProgramBeside("tasselkin-floor")}, "context");
}

void AsStarts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FloorStart)->Apply(AsStarts);
BENCHMARK_CAPTURE(ReportStart, title, "title")->Apply(AsStarts);
BENCHMARK_CAPTURE(ReportStart, usable_map, "map")->Apply(AsStarts);

}  // namespace

// The game as ./play starts it, on the given home, until its world map takes input.
int PlayFromStart(const std::filesystem::path& home) {
    Window window("Tasselkin");
    window.SetIcon(Sprite::Get("ui/ball_coral").Pixels());
    Game game({.home = home, .windowed = true});
    bool titleShown = false;
    bool inLobby = false;
    int calm = 0;
    Clock::time_point last = Clock::now();
    for (const auto end = last + Duration(kPatience); Clock::now() < end;) {
        const Clock::time_point start = Clock::now();
        window.PollEvents();
        game.Step(Duration(start - std::exchange(last, start)).count());
        const bool shown = window.Present();
        if (shown && !titleShown && Scenes::ActiveName() == "Title") {
            Announce("title");
            titleShown = true;
        }
        if (Scenes::ActiveName() == "Lobby" && !std::exchange(inLobby, true)) Announce("lobby");
        const bool usable = inLobby && EventSystem::Enabled();
        calm = usable ? calm + 1 : 0;
        if (calm == 1) Announce("map");  // said again, should the lobby switch input off before it is calm
        if (calm == kCalmFrames) {
            AnnouncePeak();
            return 0;
        }
        std::this_thread::sleep_until(start + Duration(1.0 / drive::Session::kFramesPerSecond));
    }
    return 1;
}
