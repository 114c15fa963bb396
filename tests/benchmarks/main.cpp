// tasselkin-bench: what starts, frames, the screens and the cutter cost. It needs a display, or
// SDL_VIDEODRIVER=offscreen, and runs from the release build (docs/benchmarks.md).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "data/DataMgr.h"
#include "data/GridBitmap.h"
#include "data/MapCreater.h"
#include "data/UserStageRules.h"
#include "engine/Window.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/gpu/GpuTextures.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/layout/Layout.h"
#include "tests/benchmarks/Benchmarks.h"
#include "tests/benchmarks/Child.h"
#include "tests/benchmarks/Floor.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"
#include "userstage/photo/PhotoCrop.h"
#include "userstage/photo/PhotoReduction.h"

namespace {

constexpr Vec2i kPixels(Screen::kCanvasSize);
constexpr int kFrames = 300;

constexpr const char* kMap = "server progress line 30\nlobby";
// Stage 7011 is the largest board that the game has: 42 x 42, as large as a made stage can be.
constexpr const char* kLargestBoard = "lobby\nplay 7011\nrun 4\nsolve 40\nwheel Panel_Game -20\nrun 1";
constexpr const char* kTitle = "see btnGuest";
constexpr const char* kOwnTrailer = "lobby\ntap btnTrailer\nrun 3";
constexpr const char* kFriendsTrailer =
    "lobby\ntap btnTrailer\ntap friendBtn\ntap visitBtn\nsee friendTrailerMenu\nrun 3";

// The client on the screen to which a script leads, with a finger going up and down on it.
class Screenplay {
public:
    explicit Screenplay(std::string_view script) {
        for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
        session.Finger(TouchPhase::Began, Vec2(0));
    }

    void Step() {
        Input::Post(Input::FingerEvent{0, TouchPhase::Moved, {0, 300 * std::sin(++frame / 20.f)}});
        session.GetGame().Step(1.0 / drive::Session::kFramesPerSecond);
    }

private:
    TemporaryFolder home;
    drive::Session session{{.home = home.path}};
    int frame = 0;
};

void FloorFrame(benchmark::State& state) {
    const Window window("Floor");
    const Floor floor(kPixels);
    const auto frame = [&] {
        floor.Draw();
        glFinish();
    };
    frame();  // compiles the shaders
    for (auto _ : state) frame();
}

// With a floor's frame after each, so that the ratio to the floor holds however busy the machine is.
void WholeFrame(benchmark::State& state, const char* script) {
    using Clock = std::chrono::steady_clock;
    const Window window("Tasselkin");
    Screenplay play(script);
    const Floor floor(kPixels);
    const auto frame = [&] {
        play.Step();
        Renderer::Invalidate();
        Renderer::DrawFrame(Scenes::Root(), kPixels);
        glFinish();
    };
    frame();
    floor.Draw();
    Clock::duration game{};
    Clock::duration floors{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frame();
        const Clock::time_point drawn = Clock::now();
        floor.Draw();
        glFinish();
        game += drawn - start;
        floors += Clock::now() - drawn;
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
    }
    state.counters["floors"] = std::chrono::duration<double>(game) / floors;
}

// Update, layout and batching, and the local servers' turn.
void OwnShare(benchmark::State& state, const char* script) {
    Screenplay play(script);
    Renderer::Measure(Scenes::Root());
    for (auto _ : state) {
        play.Step();
        Renderer::Measure(Scenes::Root());
    }
}

// A frame in which nothing changed should do none of this work.
void StillFrame(benchmark::State& state, const char* script) {
    constexpr float kSettleSeconds = 5;
    const Window window("Tasselkin");
    TemporaryFolder home;
    drive::Session session({.home = home.path});
    for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
    session.RunFor(kSettleSeconds);
    Renderer::Invalidate();
    Renderer::DrawFrame(Scenes::Root(), kPixels);
    const uint64_t arranged = Layout::ArrangeCount();
    const uint64_t rasterised = TextLayout::RasterCount();
    const uint64_t uploads = GpuTextures::UploadCount();
    int drawn = 0;
    for (auto _ : state) {
        session.GetGame().Step(1.0 / drive::Session::kFramesPerSecond);
        drawn += Renderer::DrawFrame(Scenes::Root(), kPixels) ? 1 : 0;
        glFinish();
    }
    state.counters["arranged"] = static_cast<double>(Layout::ArrangeCount() - arranged);
    state.counters["rasterised"] = static_cast<double>(TextLayout::RasterCount() - rasterised);
    state.counters["uploads"] = static_cast<double>(GpuTextures::UploadCount() - uploads);
    state.counters["drawn"] = drawn;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The X server of the display, which copies what the window shows into its picture of the screen: the process that
// holds the display's lock file, as Xvfb and Xorg write it.
std::optional<int> XServer() {
    const char* display = std::getenv("DISPLAY");
    const char* number = display ? std::strchr(display, ':') : nullptr;
    if (!number) return std::nullopt;
    std::ifstream lock(fmt::format("/tmp/.X{}-lock", std::atoi(number + 1)));
    int pid = 0;
    if (!(lock >> pid) || pid <= 0) return std::nullopt;
    return pid;
}

// Another process's processor seconds so far, from the kernel's record of it.
std::optional<double> ProcessorSecondsOf(int pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string record((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t nameEnd = record.rfind(')');  // the name may hold spaces
    if (nameEnd == std::string::npos) return std::nullopt;
    std::istringstream fields(record.substr(nameEnd + 2));
    std::string field;
    constexpr int kFieldsBeforeUserTime = 11;  // from the state on, as proc(5) numbers them 3 to 13
    for (int skipped = 0; skipped < kFieldsBeforeUserTime; ++skipped) fields >> field;
    double userTicks = 0;
    double systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks)) return std::nullopt;
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Vec2i WindowPixels() {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &pixels.x, &pixels.y);
    return pixels;
}

// What a screen costs the processor while the player does nothing, in the game's own loop and window, the graphics
// driver's threads and the X server's copies of what is shown included: processor seconds per second.
void IdleProcessor(benchmark::State& state, const char* script, double idleSeconds) {
    const std::optional<int> xServer = XServer();
    if (!xServer || !ProcessorSecondsOf(*xServer))
        return FailRow(state, "the X server's processor time cannot be read: this row needs an X display such as Xvfb");
    using Clock = std::chrono::steady_clock;
    constexpr float kSettleSeconds = 5;
    Window window("Tasselkin");
    TemporaryFolder home;
    drive::Session session({.home = home.path});
    for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
    session.RunFor(kSettleSeconds);
    // The first frames in the window upload the screen's pictures, which is not what the screen costs at rest.
    constexpr double kWarmSeconds = 1;
    window.Run([&](double seconds) { session.GetGame().Step(seconds); }, kWarmSeconds);
    double busy = 0;
    double serverBusy = 0;
    double wall = 0;
    const uint64_t uploads = GpuTextures::UploadCount();
    int shown = 0;
    double shownPixels = 0;
    window.onShown = [&] {
        ++shown;
        shownPixels += window.ShownPixels();
    };
    for (auto _ : state) {
        const double processorBefore = ProcessorSeconds();
        const double serverBefore = ProcessorSecondsOf(*xServer).value_or(0);
        const Clock::time_point start = Clock::now();
        window.Run([&](double seconds) { session.GetGame().Step(seconds); }, idleSeconds);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        busy += ProcessorSeconds() - processorBefore;
        serverBusy += ProcessorSecondsOf(*xServer).value_or(serverBefore) - serverBefore;
        wall += seconds;
    }
    state.counters["cpu_per_s"] = (busy + serverBusy) / wall;
    state.counters["x_server_per_s"] = serverBusy / wall;
    state.counters["uploads"] = static_cast<double>(GpuTextures::UploadCount() - uploads);
    state.counters["shown_per_s"] = shown / wall;
    state.counters["shown_kpx_per_s"] = shownPixels / wall / 1000;
    state.counters["window_height"] = WindowPixels().y;
}

// The cores that a thread may run on, as the kernel has them.
cpu_set_t CoresOf(pid_t thread) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(thread, sizeof(cores), &cores);
    return cores;
}

// Every thread of this process, as /proc lists them.
std::vector<pid_t> Threads() {
    std::vector<pid_t> threads;
    std::error_code failed;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed))
        threads.push_back(std::stoi(task.path().filename().string()));
    return threads;
}

// A thread of this process that runs elsewhere than on the cores chosen, by its name and how many cores it has.
std::optional<std::string> ThreadElsewhere(const cpu_set_t& chosen) {
    for (const pid_t thread : Threads()) {
        const cpu_set_t cores = CoresOf(thread);
        if (CPU_EQUAL(&cores, &chosen)) continue;
        std::ifstream comm(fmt::format("/proc/self/task/{}/comm", thread));
        std::string name;
        std::getline(comm, name);
        return fmt::format("{} on {} cores", name, CPU_COUNT(&cores));
    }
    return std::nullopt;
}

// The player's choice of cores for the game, made as `taskset -a -p` makes it, one thread after another, at a moment
// drawn at random while a still screen stands in the game's own loop and window, whose frames are shown on one core: a
// choice is undone where, a few frames after it, a thread of the game runs elsewhere than chosen (`undone` of
// `choices`). Each choice leaves out one of the cores allowed at the start, a different one each time.
void ChosenCores(benchmark::State& state, const char* script, int choices) {
    constexpr float kSettleSeconds = 5;
    constexpr double kFramesAfterChoice = 0.2;  // seconds: four steps of the ambient clock
    constexpr int kReadings = 5;
    constexpr auto kBetweenReadings = std::chrono::milliseconds(15);
    Window window("Tasselkin");
    TemporaryFolder home;
    drive::Session session({.home = home.path});
    for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
    session.RunFor(kSettleSeconds);
    const cpu_set_t allowed = CoresOf(0);
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &allowed)) cores.push_back(core);
    }
    if (cores.size() < 3) {  // a choice of one core would be the one that a still frame is shown on
        for (auto _ : state) fmt::print("no choice of cores is made where fewer than three are allowed\n");
        state.counters["choices"] = 0;
        return;
    }
    const auto chooseForAll = [](const cpu_set_t& chosen) {
        for (const pid_t thread : Threads()) sched_setaffinity(thread, sizeof(chosen), &chosen);
    };
    int undone = 0;
    for (auto _ : state) {
        std::atomic<bool> done = false;
        std::thread player([&] {
            std::mt19937 random(std::random_device{}());
            std::uniform_int_distribution<int> waitMs(20, 120);
            for (int choice = 0; choice < choices; ++choice) {
                std::this_thread::sleep_for(std::chrono::milliseconds(waitMs(random)));
                cpu_set_t chosen = allowed;
                CPU_CLR(cores[static_cast<size_t>(choice) % cores.size()], &chosen);
                chooseForAll(chosen);
                std::this_thread::sleep_for(std::chrono::duration<double>(kFramesAfterChoice));
                // A reading may fall within a frame that is shown on one core: the choice is undone where it shows
                // in none of a few.
                std::optional<std::string> elsewhere;
                for (int reading = 0; reading < kReadings; ++reading) {
                    elsewhere = ThreadElsewhere(chosen);
                    if (!elsewhere) break;
                    std::this_thread::sleep_for(kBetweenReadings);
                }
                if (elsewhere) {
                    ++undone;
                    fmt::print("choice {} undone: {}\n", choice, *elsewhere);
                }
            }
            done = true;
        });
        while (!done) window.Run([&](double seconds) { session.GetGame().Step(seconds); }, kFramesAfterChoice);
        player.join();
    }
    chooseForAll(allowed);
    state.counters["choices"] = choices;
    state.counters["undone"] = undone;
    state.counters["window_height"] = WindowPixels().y;
}

void CutPicture(benchmark::State& state) {
    constexpr int kSide = 42;
    constexpr int kLongestLine = 10;
    ColorGrid rings(kSide, kSide);
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        const auto ring = static_cast<uint8_t>(glm::length(Vec2(cell % kSide, cell / kSide) - kSide / 2.f) / 5);
        rings.cells[cell] = {static_cast<uint8_t>(ring * 40), 90, 160, 255};
    }
    for (auto _ : state) benchmark::DoNotOptimize(MapCreater(0).MakeFrameData(rings, kLongestLine));
}

// A photo of a camera's usual size, with the gradients and grain of one, which the photo maker cuts into the largest
// map in the most colours: what the player waits for after picking it (its load) and after confirming the frame.
void CutPhoto(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr Vec2i kPhoto{4000, 3000};
    constexpr int kColors = 32;
    constexpr int kLongestLine = 5;
    constexpr int kMap = UserStageRules::canvasSizes.back();
    Bitmap photo(kPhoto.x, kPhoto.y);
    uint32_t grain = 1;
    for (int y = 0; y < kPhoto.y; ++y) {
        for (int x = 0; x < kPhoto.x; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const auto noise = static_cast<int>(grain >> 28);
            const auto wave = static_cast<int>(60 * std::sin(x / 310.f) * std::cos(y / 190.f));
            photo.At(x, y) = {static_cast<uint8_t>(std::clamp(x * 200 / kPhoto.x + noise + wave, 0, 255)),
                              static_cast<uint8_t>(std::clamp(y * 180 / kPhoto.y + noise, 0, 255)),
                              static_cast<uint8_t>(std::clamp(140 - wave + noise, 0, 255)), 255};
        }
    }
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "photo.png";
    if (!Files::Write(file, photo.EncodePng())) return FailRow(state, "the photo could not be written");
    double loadSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::optional<Bitmap> loaded = PhotoReduction::Load(file);
        if (!loaded) return FailRow(state, "the photo did not load");
        loadSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        const Bitmap crop = loaded->Cropped(PhotoCrop(loaded->Size(), 1, kMap).Block());
        const Bitmap cells = PhotoReduction::ToCells(crop, kMap, kColors);
        benchmark::DoNotOptimize(MapCreater(0).MakeFrameData(ToColorGrid(cells), kLongestLine));
    }
    state.counters["load_ms"] = loadSeconds * 1000 / static_cast<double>(state.iterations());
}

}  // namespace

void AddFrameRows(const Form& form) {
    constexpr double kIdleSeconds = 10;
    const int frames = form.Times(kFrames);
    const auto asFrames = [&](benchmark::internal::Benchmark* row) {
        row->Iterations(frames)->UseRealTime()->Unit(benchmark::kMillisecond);
    };
    const auto asFramesTimedByHand = [&](benchmark::internal::Benchmark* row) {
        row->Iterations(frames)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    const std::pair<const char*, const char*> shown[] = {
        {"map", kMap}, {"board_42x42", kLargestBoard}, {"friends_trailer", kFriendsTrailer}};
    const std::pair<const char*, const char*> leftAlone[] = {
        {"title", kTitle}, {"map", kMap}, {"own_trailer", kOwnTrailer}};

    asFrames(AddRow("FloorFrame", FloorFrame));
    for (const auto& [name, script] : shown) {
        asFramesTimedByHand(
            AddRow(fmt::format("WholeFrame/{}", name), [script](auto& state) { WholeFrame(state, script); }));
    }
    for (const auto& [name, script] : shown)
        asFrames(AddRow(fmt::format("OwnShare/{}", name), [script](auto& state) { OwnShare(state, script); }));
    for (const auto& [name, script] : shown)
        asFrames(AddRow(fmt::format("StillFrame/{}", name), [script](auto& state) { StillFrame(state, script); }));
    const double idleSeconds = form.brief ? 1 : kIdleSeconds;
    for (const auto& [name, script] : leftAlone) {
        AddRow(fmt::format("IdleProcessor/{}", name),
               [script, idleSeconds](auto& state) { IdleProcessor(state, script, idleSeconds); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    }
    constexpr int kChoices = 60;
    const int choices = form.brief ? 5 : kChoices;
    AddRow("ChosenCores/title", [choices](auto& state) { ChosenCores(state, kTitle, choices); })
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    benchmark::internal::Benchmark* cut = AddRow("CutPicture", CutPicture)->Unit(benchmark::kMillisecond);
    if (form.brief) cut->Iterations(1);
    constexpr int kPhotoCuts = 5;
    AddRow("CutPhoto", CutPhoto)->Iterations(form.Times(kPhotoCuts))->UseRealTime()->Unit(benchmark::kMillisecond);
}

// The game's code runs in this program too, which the default build leaves as it was: a benchmark older than the
// tasselkin beside it may measure the game as it was before a change.
void WarnIfOlderThanTheGame() {
    std::error_code error;
    const auto game = std::filesystem::last_write_time(ProgramBeside("tasselkin"), error);
    if (error) return;
    const auto self = std::filesystem::last_write_time(std::filesystem::read_symlink("/proc/self/exe"), error);
    if (error || self >= game) return;
    fmt::print(stderr,
               "tasselkin-bench is older than the tasselkin beside it, and may measure the game as it was before a "
               "change: cmake --build --preset play --target tasselkin-bench builds it again\n");
}

// With --brief, each row runs once through its work, Growth as it is and the tour whole with a frame in 30 shown: CI
// runs them so, to see that every row still runs to its end. Speed fails nothing; a row that fails makes the whole run
// fail, once every row has run.
int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--tour") return TourJourneys(argc > 2 ? argv[2] : "");
    if (mode == "--brief-tour") return TourJourneys("", true);
    if (mode == "--tour-part") {
        int part = 0;
        int parts = 1;
        if (argc < 3 || std::sscanf(argv[2], "%d/%d", &part, &parts) != 2 || part < 0 || part >= parts) return 2;
        return TourJourneys("", false, part, parts);
    }
    WarnIfOlderThanTheGame();
    const Form form{.brief = mode == "--brief"};
    if (form.brief) {
        std::copy(argv + 2, argv + argc + 1, argv + 1);  // with the null after the last
        --argc;
    }
    AddFrameRows(form);
    AddStartRows(form);
    AddGrowthRow();
    AddSignUpRows(form);
    AddTourRow(form);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    if (FailedRows() == 0) return 0;
    fmt::print(stderr, "{} {} failed\n", FailedRows(), FailedRows() == 1 ? "row" : "rows");
    return 1;
}
