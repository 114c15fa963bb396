// Work done on another thread while frames keep coming. The work must own all that it touches.
#pragma once

#include <chrono>
#include <future>

#include "engine/time/Time.h"

template <class Result>
class Job {
public:
    template <class Work>
    explicit Job(Work work) : future(std::async(std::launch::async, std::move(work))) {}

    // On the virtual clock this waits for the work, so that a run repeats exactly.
    bool Done() const {
        if (Time::IsVirtual()) future.wait();
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Waits if need be, as the destructor does. Throws what the work threw.
    Result Take() { return future.get(); }

private:
    std::future<Result> future;
};
