/*
 * Threads wait for one shared queue and run each piece outside the lock, so that pieces can run
 * side by side.
 */
#include "engine/time/Workers.h"

Workers::Workers(int count) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void Workers::Serve() {
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // Empty means stopping here: what is still queued gets done first.
        if (queue.empty()) return;
        const std::function<void()> work = std::move(queue.front());
        queue.pop();
        lock.unlock();
        work();
    }
}
