/*
 * Runs timers and coroutines from the frame loop, one phase at a time. Timers and routines wait in
 * two lists; Run walks both and calls or resumes what is due, and Reap later erases what has
 * ended. A routine that awaits a Wait records its conditions in the task being resumed, which
 * `running` points to, and Run tests them on later passes.
 */
#include "engine/time/Scheduler.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace {

struct Timer : Subscription::State {
    Action call;
    Phase phase = Phase::Update;
    int64_t firstFrame = 0;
    int64_t dueMs = 0;
    // Empty for a timer that fires once; 0 fires once a frame.
    std::optional<int64_t> periodMs;
};

struct RoutineTask : Subscription::State {
    explicit RoutineTask(const Object* owner, Routine routine)
        : State{Object::LifetimeOf(owner)}, routine(std::move(routine)) {}

    bool IsDue(Phase phase) const {
        constexpr double kRounding = 1e-5;  // thirty frames of 1/60 s are half a second
        return Active() && wait.phase == phase && Time::Frame() >= dueFrame && Time::Now() + kRounding >= dueTime;
    }

    Routine routine;
    // The coroutine that is suspended at a Wait, perhaps several awaits deep inside `routine`. It
    // is resumed directly, and control returns to its callers as each one finishes.
    std::coroutine_handle<> innermost;
    Wait wait;
    int64_t dueFrame = 0;
    double dueTime = 0;
};

std::vector<std::shared_ptr<Timer>> timers;
std::vector<std::shared_ptr<RoutineTask>> tasks;
// Set only while a coroutine is being resumed, so a Wait can be awaited only inside a routine that
// the scheduler runs.
RoutineTask* running = nullptr;

int64_t ToMs(double seconds) {
    return std::llround(seconds * 1000);
}

Subscription AddTimer(const Object* owner, Timer timer) {
    timer.owner = Object::LifetimeOf(owner);
    timers.push_back(std::make_shared<Timer>(std::move(timer)));
    return Subscription(timers.back());
}

void RunIfDue(Timer& timer, Phase phase) {
    if (timer.phase != phase || !timer.Active() || Time::Frame() < timer.firstFrame) return;
    const int64_t now = Time::SteadyMs();
    if (now < timer.dueMs) return;
    if (timer.periodMs) {
        timer.dueMs += *timer.periodMs;
        // Due at 1000 with a period of 100, a timer run at 1030 is next due at 1100, which keeps
        // the beat; run at 1350, it is next due at 1450.
        if (timer.dueMs <= now) timer.dueMs = now + *timer.periodMs;  // missed turns are not made up
    } else {
        timer.cancelled = true;
    }
    Guarded(timer.call);
}

// What is freed may cancel or start others, so it leaves the list before its destructor runs.
template <class T>
void FreeEnded(std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> ended;
    std::erase_if(list, [&](const std::shared_ptr<T>& entry) {
        if (entry->Active()) return false;
        ended.push_back(entry);
        return true;
    });
}

}  // namespace

struct Scheduler::Task : RoutineTask {
    using RoutineTask::RoutineTask;
};

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    running->innermost = waiting;
    // One frame means the next one at the earliest; zero lets EndOfFrame resume within the current
    // frame.
    running->dueFrame = Time::Frame() + frames;
    running->dueTime = Time::Now() + seconds;
    running->wait = std::move(*this);
}

Subscription Routine::Run(const Object* owner, Routine routine) {
    return Scheduler::Start(owner, std::move(routine));
}

Routine Animate(float seconds, std::function<void(float)> step) {
    // A duration of zero or less skips the loop, and with it the division, and goes straight to
    // the final step. One second in frames of 0.4 gives 0, 0.4, 0.8 and 1.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1);
}

Subscription Scheduler::Start(const Object* owner, Routine routine, Subscriptions* list) {
    const auto task = std::make_shared<Task>(owner, std::move(routine));
    const Subscription token(task);
    task->innermost = task->routine.coroutine;
    tasks.push_back(task);
    // The token joins the list before the first step runs, since that step may already finish the
    // routine or start others.
    if (list) list->Add(token);
    if (task->Active()) Resume(*task);
    return token;
}

void Scheduler::Resume(Task& task) {
    // A step may start another routine, which resumes inside this call, so the outer task is put
    // back afterwards.
    RoutineTask* const outer = std::exchange(running, &task);
    task.innermost.resume();
    running = outer;
    // Asks the outermost coroutine: an inner one that finishes has already passed control to its
    // caller within the same resume.
    if (!task.routine.coroutine.done()) return;
    task.cancelled = true;
    // Rethrows what the routine threw, if anything, inside the guard.
    Guarded([&] { task.routine.await_resume(); });
}

// Both lists grow while they are walked; what is added waits for its next turn.
void Scheduler::Run(Phase phase) {
    for (size_t i = 0, count = timers.size(); i < count; ++i) RunIfDue(*timers[i], phase);
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        // The cast holds because Start, the one place that fills this list, makes each entry a
        // Task.
        auto& task = static_cast<Task&>(*tasks[i]);
        if (!task.IsDue(phase)) continue;
        try {
            if (!task.wait.until || task.wait.until()) Resume(task);
        } catch (const std::exception& error) {
            task.cancelled = true;
            Log::Write(Log::Level::Error, error.what());
        }
    }
}

// Must not be called during Run's walk, which goes by index and would skip or overrun entries if
// some were erased.
void Scheduler::Reap() {
    FreeEnded(timers);
    FreeEnded(tasks);
}

void Scheduler::Clear() {
    // Destructors run by Reap may start new timers or routines, so one pass may not be enough.
    while (LiveCount() > 0) {
        for (const auto& timer : timers) timer->cancelled = true;
        for (const auto& task : tasks) task->cancelled = true;
        Reap();
    }
}

size_t Scheduler::LiveCount() {
    return timers.size() + tasks.size();
}

Subscription Timers::After(const Object* owner, double seconds, Action call) {
    // Even a delay of zero waits for the next frame.
    return AddTimer(
        owner, {.call = std::move(call), .firstFrame = Time::Frame() + 1, .dueMs = Time::SteadyMs() + ToMs(seconds)});
}

Subscription Timers::Every(const Object* owner, double seconds, Action call) {
    // No first frame is set, so a period that rounds to 0 ms can fire in the current frame, then
    // once in each later one.
    return AddTimer(owner,
                    {.call = std::move(call), .dueMs = Time::SteadyMs() + ToMs(seconds), .periodMs = ToMs(seconds)});
}

Subscription Timers::NextFrame(const Object* owner, Action call, Phase phase) {
    return AddTimer(owner, {.call = std::move(call), .phase = phase, .firstFrame = Time::Frame() + 1});
}

Subscription Timers::EveryFrame(const Object* owner, Action call, Phase phase) {
    return AddTimer(owner, {.call = std::move(call), .phase = phase, .firstFrame = Time::Frame() + 1, .periodMs = 0});
}

Subscription Timers::AtFrameEnd(const Object* owner, Action call) {
    // Runs at the end of this frame if that phase is still to come, otherwise of the next.
    return AddTimer(owner, {.call = std::move(call), .phase = Phase::EndOfFrame});
}

bool Throttle::Pass() {
    const int64_t now = Time::SteadyMs();
    // A refused call leaves the time alone, so frequent calls still get through: at half a second,
    // calls at 0, 300 and 600 ms pass, fail and pass.
    if (lastMs && now - *lastMs < ToMs(seconds)) return false;
    lastMs = now;
    return true;
}
