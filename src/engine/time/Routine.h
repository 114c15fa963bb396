// Routines: coroutines that the frame loop resumes. Calling one only builds it; it runs once it is started, by
// Component::Start or Routine::Run, or awaited by another routine. Its parameters must be values, not references.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Subscription.h"
#include "engine/time/Phase.h"

// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
    Phase phase = Phase::Update;
    int frames = 1;
    float seconds = 0;
    std::function<bool()> until;

    bool await_ready() const { return until && until(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
inline Wait Frames(int count) {
    return {.frames = count};
}
inline Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
inline Wait EndOfFrame() {
    return {.phase = Phase::EndOfFrame, .frames = 0};
}  // this frame's, unless it has come
inline Wait Until(std::function<bool()> condition) {
    return {.until = std::move(condition)};
}  // no wait if it holds
inline Wait Finished(const Subscription& routine) {
    return Until([routine] { return !routine.Active(); });
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    // Runs the routine's first step at once. It ends with its owner (null: with the engine) or when cancelled; one that
    // is running at that moment goes on to its next wait.
    static Subscription Run(const Object* owner, Routine routine);

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    void await_resume() const {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

// Calls step once a frame with the progress: 0 at once, and exactly 1 when the time is up.
Routine Animate(float seconds, std::function<void(float progress)> step);
