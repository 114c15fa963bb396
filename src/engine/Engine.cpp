#include "engine/Engine.h"

#include <malloc.h>

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/widgets/layout/Layout.h"

namespace {

// Blocks from 1 MiB up, pictures above all, are mapped on their own and given back as soon as they are freed. By its
// own rule the allocator would raise that limit to 32 MiB once the first such block is freed, and from then on keep
// the pages of every picture that a screen has let go of.
constexpr int kSmallestMappedBlock = 1 << 20;
// Fixing that limit would also fix at 128 KiB how much free room at the top of the heap is given back, and a frame's
// passing buffers would then be given back and faulted in again in every frame.
constexpr int kKeptFreeTop = 32 << 20;
// One heap for every thread, which the allocator settles when a second thread first allocates. The graphics driver's
// threads and the workers that draw texts would each take a heap of their own, and keep the room of what they once
// held apart from the main thread's: 8 MiB more at the tour's peak.
constexpr int kHeaps = 1;

// A screen that closes frees what it held among what the rest still holds, and the allocator keeps those pages for
// what comes next: after a long play, two fifths of what the game holds. Once the last of a screen is freed, and as the
// engine ends, the free pages go back, but for the free top that the frames' passing buffers use.
void GiveBackFreedHeap() {
    malloc_trim(kKeptFreeTop);
}

bool quitRequested = false;
std::function<bool()> closeGuard;

}  // namespace

void Engine::ConfigureHeap() {
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeTop);
}

Engine::Engine() {
    ConfigureHeap();
    quitRequested = false;
    Scenes::Open();
}

Engine::~Engine() {
    closeGuard = nullptr;
    Quitting().Raise();
    Input::Reset();
    Templates::ForgetPrebuilt();
    Scenes::Close();
    Scheduler::Clear();
    Scenes::FreeAllDestroyed();
    GiveBackFreedHeap();
}

void Engine::Step(double seconds) {
    Time::BeginFrame(seconds);
    Scenes::LoadPending();
    Input::BeginFrame();
    Scheduler::Run(Phase::Early);
    Scenes::Update();
    Scheduler::Run(Phase::Update);
    Scenes::LateUpdate();
    Scheduler::Run(Phase::Late);
    Layout::Run();
    Scheduler::Run(Phase::EndOfFrame);
    Scheduler::Reap();
    if (Scenes::FreeDestroyed()) GiveBackFreedHeap();
}

void Engine::Quit() {
    quitRequested = true;
}

void Engine::CancelQuit() {
    quitRequested = false;
}

void Engine::RequestClose() {
    if (!closeGuard || !closeGuard()) Quit();
}

void Engine::GuardClose(std::function<bool()> asksFirst) {
    closeGuard = std::move(asksFirst);
}

bool Engine::QuitRequested() {
    return quitRequested;
}

Event<bool>& Engine::FocusChanged() {
    static Event<bool> event;
    return event;
}

Event<>& Engine::Quitting() {
    static Event<> event;
    return event;
}
