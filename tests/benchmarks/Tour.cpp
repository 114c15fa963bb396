// Every journey in a process with a window, or a share of them in each of a few at once, as a tour of every screen: the
// worst frame with the line of the script that it came in, as a whole (the client's own work, the graphics driver's
// drawing of the window and of pictures drawn off the screen, and showing it) and as the client's own share of it
// (update, layout, text and batching), each frame shown as the game would show it; the ratio of the worst whole frame
// to a floor frame drawn in the same window after its journey; and the tour's peak memory. The virtual clock waits for
// workers where the real one would not, so such waits are left out of both.
#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <ranges>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Window.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Job.h"
#include "engine/time/Time.h"
#include "tests/benchmarks/Benchmarks.h"
#include "tests/benchmarks/Child.h"
#include "tests/benchmarks/Floor.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double, std::milli>;

// Where each row runs briefly, a frame in this many is shown, and those whose picture the game wants: enough for the
// textures of every screen to be uploaded, and quick.
constexpr int kBrieflyShownFrames = 30;
constexpr int kWorstShown = 8;
constexpr double kAimMs = 16;  // for any whole frame, one that opens something among them

struct Worst {
    double ms = 0;
    std::string where;

    void Take(double frameMs, const std::string& at) {
        if (frameMs > ms) *this = {frameMs, at};
    }
};

struct Worsts {
    Worst whole;
    Worst own;
    int frames = 0;
    int drawn = 0;                // frames whose picture changed, and so were drawn and shown
    double presentedSeconds = 0;  // drawing and showing them
};

// A floor frame in the tour's window, the middle of a few, after which the window is drawn whole again.
double FloorMs(const Floor& floor) {
    constexpr int kFloorFrames = 5;
    std::array<double, kFloorFrames> ms{};
    floor.Draw();
    glFinish();
    for (double& frame : ms) {
        const Clock::time_point start = Clock::now();
        floor.Draw();
        glFinish();
        frame = Duration(Clock::now() - start).count();
    }
    std::ranges::nth_element(ms, ms.begin() + kFloorFrames / 2);
    Renderer::Invalidate();
    return ms[kFloorFrames / 2];
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Plays the journey as the driver would, but in this process: a restart only starts a new session on the same home.
// Each frame is shown as the game's loop shows it, drawn only where its picture changed, or briefly only some.
Worsts Play(Window& window, const fs::path& journey, bool brief) {
    const std::vector<std::string> lines = ReadLines(journey);
    const std::string name = fs::relative(journey, JOURNEYS_FOLDER).string();
    TemporaryFolder home;
    Worsts worst;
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
        const double ownMs = Duration(Clock::now() - start).count() + (updateSeconds - workerWait - driverWait) * 1000;
        // Showing the frame batches it again, as the game's own loop does once, and draws it.
        const Clock::time_point presenting = Clock::now();
        if (!brief || Time::Frame() % kBrieflyShownFrames == 0 || Renderer::PictureWanted()) {
            worst.drawn += window.Present() ? 1 : 0;
            glFinish();
        }
        const double shownMs = Duration(Clock::now() - presenting).count();
        ++worst.frames;
        worst.presentedSeconds += shownMs / 1000;
        worst.own.Take(ownMs, where);
        worst.whole.Take((updateSeconds - workerWait) * 1000 + shownMs, where);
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

// What a journey's child says of it: its worst whole frame, where it came, the worst of its own work, and a floor
// frame.
struct JourneyFrames {
    double wholeMs = 0;
    double ownMs = 0;
    double floorMs = 0;
    std::string where;

    double Floors() const { return floorMs > 0 ? wholeMs / floorMs : 0; }
};

// How many processes share the whole tour, each with a window and every frame shown: the software renderer draws
// most of the frames of a journey, and one process would take about an hour. Each takes a core for the client and
// four for the renderer's threads, and a floor frame in its own window after each journey, so `floors` holds however
// much they slow each other.
int TourShards() {
    constexpr int kCoresEach = 5;
    constexpr int kMost = 3;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / kCoresEach, 1, kMost);
}

// What a child of the tour held at its end, by the held line of its last journey.
double HeldAtEndMib(const ChildRun& run) {
    const auto last = std::ranges::find_if(run.lines.rbegin(), run.lines.rend(),
                                           [](const std::string& line) { return line.starts_with("held "); });
    double mib = 0;
    if (last != run.lines.rend()) std::sscanf(last->c_str(), "held %*s %lf", &mib);
    return mib;
}

// The children of the tour, all at once, and what they said, one after another; and the most that one of them held at
// its end.
ChildRun RunShards(bool brief, double& heldAtEndMib) {
    constexpr double kPatience = 3 * 3600;  // seconds
    const int shards = brief ? 1 : TourShards();
    std::vector<ChildRun> runs(shards);
    std::vector<std::thread> threads;
    for (int shard = 0; shard < shards; ++shard) {
        threads.emplace_back([&, shard] {
            const std::string part = fmt::format("{}/{}", shard, shards);
            runs[shard] =
                RunChild({ProgramBeside("tasselkin-bench"), brief ? "--brief-tour" : "--tour-part", part}, kPatience);
        });
    }
    for (std::thread& thread : threads) thread.join();
    fmt::print("the tour in {} {}\n", shards, shards == 1 ? "process" : "processes at once");
    ChildRun all;
    for (ChildRun& run : runs) {
        all.lines.insert(all.lines.end(), run.lines.begin(), run.lines.end());
        all.peakMib = std::max(all.peakMib, run.peakMib);
        heldAtEndMib = std::max(heldAtEndMib, HeldAtEndMib(run));
        if (all.failure.empty() && !run.Succeeded()) all.failure = run.Why();
    }
    return all;
}

// The journeys' own lines say what went wrong in them. The child's standard error also holds the errors that they
// expected, so an error there does not fail the row.
void Tour(benchmark::State& state, bool brief) {
    for (auto _ : state) {
        double heldAtEndMib = 0;
        const ChildRun run = RunShards(brief, heldAtEndMib);
        std::vector<JourneyFrames> frames;  // one for each journey played
        std::vector<std::string> failures;
        for (const std::string& line : run.lines) {
            JourneyFrames journey;
            int read = 0;
            if (std::sscanf(line.c_str(), "frame %lf %lf %lf %n", &journey.wholeMs, &journey.ownMs, &journey.floorMs,
                            &read) == 3) {
                journey.where = line.substr(read);
                frames.push_back(journey);
            }
            if (line.starts_with("failed")) failures.push_back(line);
        }
        fmt::print("{} journeys played\n", frames.size());
        if (!run.Succeeded()) return FailRow(state, fmt::format("after {} journeys, {}", frames.size(), run.failure));
        if (frames.empty()) return FailRow(state, "no journey was played");
        std::ranges::sort(frames, std::greater(), &JourneyFrames::wholeMs);
        fmt::print("   whole      own  floors  worst whole frame\n");
        for (const JourneyFrames& journey : frames | std::views::take(kWorstShown)) {
            fmt::print("{:8.1f} {:8.1f} {:7.2f}  {}\n", journey.wholeMs, journey.ownMs, journey.Floors(),
                       journey.where);
        }
        for (const std::string& failure : failures) fmt::print("{}\n", failure);
        std::fflush(stdout);
        state.SetIterationTime(frames.front().wholeMs / 1000);
        state.counters["own_ms"] = std::ranges::max(frames, {}, &JourneyFrames::ownMs).ownMs;
        state.counters["floors"] = std::ranges::max(frames, {}, &JourneyFrames::Floors).Floors();
        state.counters["journeys"] = static_cast<double>(frames.size());
        state.counters["over_aim"] = static_cast<double>(
            std::ranges::count_if(frames, [](const JourneyFrames& journey) { return journey.wholeMs > kAimMs; }));
        state.counters["failed"] = static_cast<double>(failures.size());
        state.counters["MiB"] = run.peakMib;
        state.counters["end_MiB"] = heldAtEndMib;
        if (!failures.empty()) {
            return FailRow(state, fmt::format("{} of {} journeys failed; the first {}", failures.size(), frames.size(),
                                              failures.front()));
        }
    }
}

}  // namespace

void AddTourRow(const Form& form) {
    AddRow("Tour", [brief = form.brief](auto& state) { Tour(state, brief); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

int TourJourneys(std::string_view only, bool brief, int part, int parts) {
    const TemporaryFolder shots;  // where the journeys' screenshots go, which the tour does not keep
    fs::current_path(shots.path);
    Window window("Tasselkin");
    Vec2i pixels;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &pixels.x, &pixels.y);
    const Floor floor(pixels);
    std::vector<fs::path> journeys;
    for (const auto& entry : fs::recursive_directory_iterator(JOURNEYS_FOLDER)) {
        const bool chosen = entry.path().string().find(only) != std::string::npos;
        if (entry.path().extension() == ".journey" && chosen) journeys.push_back(entry.path());
    }
    std::ranges::sort(journeys);
    // Every parts-th journey, so that each part meets screens of every kind.
    std::vector<fs::path> ours;
    for (size_t journey = 0; journey < journeys.size(); ++journey) {
        if (static_cast<int>(journey % parts) == part) ours.push_back(journeys[journey]);
    }
    journeys = std::move(ours);
    int64_t peakKib = 0;
    for (const fs::path& journey : journeys) {
        const Clock::time_point begun = Clock::now();
        const Worsts worst = Play(window, journey, brief);
        const double took = std::chrono::duration<double>(Clock::now() - begun).count();
        const int64_t journeyPeakKib = PeakKib();
        peakKib = std::max(peakKib, journeyPeakKib);
        ForgetPeak();
        fmt::print("frame {:.2f} {:.2f} {:.2f} {} (own: {:.2f} ms, {})\n", worst.whole.ms, worst.own.ms, FloorMs(floor),
                   worst.whole.where, worst.own.ms, worst.own.where);
        fmt::print("held {} {:.0f} MiB at its end, {:.0f} at most; heap {:.0f} in use and {:.0f} free\n",
                   journey.filename().string(), ResidentMib(), static_cast<double>(journeyPeakKib) / 1024, HeapMib(),
                   FreeHeapMib());
        fmt::print("took {} {:.1f} s: {} frames, {} drawn, {:.1f} s drawing and showing them\n",
                   journey.filename().string(), took, worst.frames, worst.drawn, worst.presentedSeconds);
        std::fflush(stdout);
    }
    AnnouncePeak(peakKib);
    return 0;
}
