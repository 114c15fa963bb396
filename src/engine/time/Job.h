// Work done on another thread while frames keep coming. The work must own all that it touches.
#pragma once

#include <chrono>
#include <future>

#include "engine/time/Time.h"

// How long the virtual clock has waited for workers. A frame on the real clock goes on without that wait, so what
// measures a frame's own work leaves it out. The main thread's alone.
class JobWaits {
public:
    static double Seconds() { return seconds; }
    static void Add(std::chrono::steady_clock::duration wait) {
        seconds += std::chrono::duration<double>(wait).count();
    }

private:
    static inline double seconds = 0;
};

// Whether the work behind a future is done. On the virtual clock this waits for it, so that a run repeats exactly; on
// the real one, the frames keep coming while it is not, so that its result is taken as soon as it is there.
template <class Future>
bool IsDone(const Future& work) {
    if (Time::IsVirtual()) {
        const auto start = std::chrono::steady_clock::now();
        work.wait();
        JobWaits::Add(std::chrono::steady_clock::now() - start);
    }
    const bool done = work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!done) Time::WantFrames();
    return done;
}

// A future whose work was done already.
template <class Result>
std::shared_future<Result> Finished(Result result) {
    std::promise<Result> done;
    done.set_value(std::move(result));
    return done.get_future().share();
}

template <class Result>
class Job {
public:
    template <class Work>
    explicit Job(Work work) : future(std::async(std::launch::async, std::move(work))) {}

    bool Done() const { return IsDone(future); }

    // Waits if need be, as the destructor does. Throws what the work threw.
    Result Take() { return future.get(); }

private:
    std::future<Result> future;
};
