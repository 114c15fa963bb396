// One thread that waits for the disk in the main thread's place: syncs and durable writes, done in the order in which
// they were handed in, so that a frame never stalls on a busy disk.
#pragma once

#include <functional>
#include <future>

#include "engine/time/Routine.h"
#include "engine/time/Workers.h"

class DiskQueue {
public:
    // The work must own all that it touches.
    template <class Work>
    static auto Run(Work work) -> std::future<decltype(work())> {
        return Thread().Run(std::move(work));
    }

    // Waits until all that was handed in before has been done.
    static void Finish() {
        Run([] {}).wait();
    }

    // For a routine's owner: calls `then` with whether it was written, in the first frame after the write is done.
    static Routine AfterWrite(std::shared_future<bool> written, std::function<void(bool written)> then);

private:
    static Workers& Thread() {
        static Workers thread(1);
        return thread;
    }
};
