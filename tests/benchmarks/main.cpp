// tasselkin-bench: what frames and the cutter cost. It needs a display, or SDL_VIDEODRIVER=offscreen.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "data/DataMgr.h"
#include "data/MapCreater.h"
#include "engine/Window.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "tests/benchmarks/Floor.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

namespace {

constexpr Vec2i kPixels(Screen::kCanvasSize);
constexpr int kFrames = 300;

constexpr const char* kMap = "server progress line 30\nlobby";
constexpr const char* kBoard = "lobby\nplay 7011\nrun 4\nsolve 40\nwheel Panel_Game -20\nrun 1";
constexpr const char* kTrailer = "lobby\ntap btnTrailer\ntap friendBtn\ntap visitBtn\nsee friendTrailerMenu\nrun 3";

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

void WholeFrame(benchmark::State& state, const char* script) {
    const Window window("Tasselkin");
    Screenplay play(script);
    const auto frame = [&] {
        play.Step();
        Renderer::Invalidate();
        Renderer::DrawFrame(Scenes::Root(), kPixels);
        glFinish();
    };
    frame();
    for (auto _ : state) frame();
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

void AsFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FloorFrame)->Apply(AsFrames);
BENCHMARK_CAPTURE(WholeFrame, map, kMap)->Apply(AsFrames);
BENCHMARK_CAPTURE(WholeFrame, board, kBoard)->Apply(AsFrames);
BENCHMARK_CAPTURE(WholeFrame, trailer, kTrailer)->Apply(AsFrames);
BENCHMARK_CAPTURE(OwnShare, map, kMap)->Apply(AsFrames);
BENCHMARK_CAPTURE(OwnShare, board, kBoard)->Apply(AsFrames);
BENCHMARK_CAPTURE(OwnShare, trailer, kTrailer)->Apply(AsFrames);
BENCHMARK(CutPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
