// How long the game takes to start, against the floor: the tasselkin that ./play runs, to its first title frame on a
// fresh home, and for a returning player to a world map that takes input. Each start is a fresh process, which says
// when it gets there (app/StartReport.h); the floor is tasselkin-floor.
#include <chrono>
#include <functional>
#include <optional>

#include <benchmark/benchmark.h>

#include "tests/benchmarks/Benchmarks.h"
#include "tests/benchmarks/Child.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

constexpr int kStarts = 3;
constexpr double kPatience = 60;  // seconds

// Signs a guest in and leaves the game, so that the next start is a returning player's, an hour later.
void SignIn(const std::filesystem::path& home) {
    constexpr int64_t kHourMs = 3'600'000;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    drive::Session session({.home = home, .startMs = now - kHourMs});
    drive::Step::Run(session, "lobby");
}

// Times starts to the moment that the child names, and reports the largest peak memory that any of them had.
void TimeStarts(benchmark::State& state, const std::string& moment, const std::function<ChildRun()>& start) {
    double peakMib = 0;
    for (auto _ : state) {
        const ChildRun run = start();
        const std::optional<double> seconds = run.SecondsTo(moment);
        if (!run.errors.empty()) return FailRow(state, "it logged an error: " + run.errors.front());
        if (!run.Succeeded()) return FailRow(state, run.Why());
        if (!seconds) return FailRow(state, "it ended before " + moment);
        state.SetIterationTime(*seconds);
        peakMib = std::max(peakMib, run.peakMib);
    }
    state.counters["MiB"] = peakMib;
}

void FloorStart(benchmark::State& state) {
    TimeStarts(state, "context", [] { return RunChild({ProgramBeside("tasselkin-floor")}, kPatience); });
}

// A first start is on a home of its own; a returning player's are on one home, signed in an hour before the first.
void ReportStart(benchmark::State& state, const std::string& moment, bool returning) {
    std::optional<TemporaryFolder> home;
    TimeStarts(state, moment, [&] {
        if (!home || !returning) {
            home.emplace();
            if (returning) SignIn(home->path);
        }
        return RunChild({ProgramBeside("tasselkin"), "--home", home->path}, kPatience,
                        {"TASSELKIN_START_REPORT=" + moment});
    });
}

}  // namespace

void AddStartRows(const Form& form) {
    const auto asStarts = [&](benchmark::internal::Benchmark* row) {
        row->Iterations(form.Times(kStarts))->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    asStarts(AddRow("FloorStart", FloorStart));
    asStarts(AddRow("ReportStart/title", [](auto& state) { ReportStart(state, "title", false); }));
    asStarts(AddRow("ReportStart/usable_map", [](auto& state) { ReportStart(state, "map", true); }));
}
