// Every journey in one process with a window, as a tour of every screen: the worst frame of the client's own work
// (update, layout, text and batching) with the line of the script that it came in, and the tour's peak memory. The
// virtual clock waits for workers where the real one would not, so such waits are left out; so is the graphics
// driver's drawing, of the window and of pictures drawn off the screen.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <ranges>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Window.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Job.h"
#include "engine/time/Time.h"
#include "tests/benchmarks/Benchmarks.h"
#include "tests/benchmarks/Child.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double, std::milli>;

// Enough for the textures of every screen to be uploaded, and quick; a frame whose picture the game wants is drawn too.
constexpr int kFramesPerPicture = 30;
constexpr int kWorstShown = 8;
constexpr double kAimMs = 16;  // for the client's own work in any frame that opens something

struct Worst {
    double ms = 0;
    std::string where;
};

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Plays the journey as the driver would, but in this process: a restart only starts a new session on the same home.
Worst Play(Window& window, const fs::path& journey) {
    const std::vector<std::string> lines = ReadLines(journey);
    const std::string name = fs::relative(journey, JOURNEYS_FOLDER).string();
    TemporaryFolder home;
    Worst worst;
    std::string where;
    drive::Session::Options options{.home = home.path};
    double waited = JobWaits::Seconds();
    double drawnOffscreen = Renderer::OffscreenSeconds();
    options.afterFrame = [&](double updateSeconds) {
        const Clock::time_point start = Clock::now();
        Renderer::Measure(Scenes::Root());
        const double workerWait = JobWaits::Seconds() - std::exchange(waited, JobWaits::Seconds());
        const double driverWait =
            Renderer::OffscreenSeconds() - std::exchange(drawnOffscreen, Renderer::OffscreenSeconds());
        const double ms = Duration(Clock::now() - start).count() + (updateSeconds - workerWait - driverWait) * 1000;
        if (ms > worst.ms) worst = {ms, where};
        if (Time::Frame() % kFramesPerPicture == 0 || Renderer::PictureWanted()) window.Present();
    };
    auto session = std::make_unique<drive::Session>(options);
    for (size_t line = 0; line < lines.size(); ++line) {
        where = fmt::format("{}:{}: {}", name, line + 1, lines[line]);
        try {
            drive::Step::Run(*session, lines[line]);
        } catch (const drive::Restart& restart) {
            options.startMs = Time::UnixMs() + restart.laterMs;
            ++options.seed;
            session.reset();
            session = std::make_unique<drive::Session>(options);
        } catch (const std::exception& failure) {
            fmt::print("failed {}: {}\n", where, failure.what());
            break;
        }
    }
    return worst;
}

// The journeys' own lines say what went wrong in them. The child's standard error also holds the errors that they
// expected, so an error there does not fail the row.
void Tour(benchmark::State& state) {
    constexpr double kPatience = 3600;  // seconds
    for (auto _ : state) {
        const ChildRun run = RunChild({ProgramBeside("tasselkin-bench"), "--tour"}, kPatience);
        std::vector<std::pair<double, std::string>> frames;  // one for each journey played
        std::vector<std::string> failures;
        for (const std::string& line : run.lines) {
            double ms = 0;
            int read = 0;
            if (std::sscanf(line.c_str(), "frame %lf %n", &ms, &read) == 1) frames.emplace_back(ms, line.substr(read));
            if (line.starts_with("failed")) failures.push_back(line);
        }
        fmt::print("{} journeys played\n", frames.size());
        if (!run.Succeeded()) return FailRow(state, fmt::format("after {} journeys, {}", frames.size(), run.Why()));
        if (frames.empty()) return FailRow(state, "no journey was played");
        std::ranges::sort(frames, std::greater());
        for (const auto& [ms, where] : frames | std::views::take(kWorstShown))
            fmt::print("{:8.1f} ms  {}\n", ms, where);
        for (const std::string& failure : failures) fmt::print("{}\n", failure);
        std::fflush(stdout);
        state.SetIterationTime(frames.front().first / 1000);
        state.counters["journeys"] = static_cast<double>(frames.size());
        state.counters["over_aim"] =
            static_cast<double>(std::ranges::count_if(frames, [](const auto& frame) { return frame.first > kAimMs; }));
        state.counters["failed"] = static_cast<double>(failures.size());
        state.counters["MiB"] = run.peakMib;
        if (!failures.empty()) {
            return FailRow(state, fmt::format("{} of {} journeys failed; the first {}", failures.size(), frames.size(),
                                              failures.front()));
        }
    }
}

}  // namespace

void AddTourRow() {
    AddRow("Tour", Tour)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

int TourJourneys(std::string_view only) {
    const TemporaryFolder shots;  // where the journeys' screenshots go, which the tour does not keep
    fs::current_path(shots.path);
    Window window("Tasselkin");
    std::vector<fs::path> journeys;
    for (const auto& entry : fs::recursive_directory_iterator(JOURNEYS_FOLDER)) {
        const bool chosen = entry.path().string().find(only) != std::string::npos;
        if (entry.path().extension() == ".journey" && chosen) journeys.push_back(entry.path());
    }
    std::ranges::sort(journeys);
    int64_t peakKib = 0;
    for (const fs::path& journey : journeys) {
        const Worst worst = Play(window, journey);
        const int64_t journeyPeakKib = PeakKib();
        peakKib = std::max(peakKib, journeyPeakKib);
        ForgetPeak();
        fmt::print("frame {:.2f} {}\n", worst.ms, worst.where);
        fmt::print("held {} {:.0f} MiB at its end, {:.0f} at most; heap {:.0f} in use and {:.0f} free\n",
                   journey.filename().string(), ResidentMib(), static_cast<double>(journeyPeakKib) / 1024, HeapMib(),
                   FreeHeapMib());
        std::fflush(stdout);
    }
    AnnouncePeak(peakKib);
    return 0;
}
