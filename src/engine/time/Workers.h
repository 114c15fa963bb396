// A few threads that take short pieces of work in turn, for work that a frame waits for: starting a thread for each
// piece would cost more than some pieces do.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

class Workers {
public:
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    ~Workers();  // after the work handed in

    // The work must own all that it touches, or the caller must keep it alive until the future is ready.
    template <class Work>
    auto Run(Work work) -> std::future<decltype(work())> {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto future = task->get_future();
        {
            const std::lock_guard lock(mutex);
            queue.emplace([task] { (*task)(); });
        }
        wake.notify_one();
        return future;
    }

private:
    void Serve();

    std::mutex mutex;
    std::condition_variable wake;
    std::queue<std::function<void()>> queue;
    bool stopping = false;
    std::vector<std::thread> threads;  // last, so that they start once the rest is made
};
