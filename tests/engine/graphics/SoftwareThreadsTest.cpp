/*
 * Checks how the software renderer's thread count and path setting reach the environment, and how
 * a callback runs with the caller and the renderer's threads held on one core. The fixture records
 * two environment variables before a test and puts them back after it, because Choose writes to
 * the process's own environment. For the core tests a background thread with a renderer-like name
 * parks itself and publishes its kernel id, through which its affinity can be read and set from
 * outside. Those tests compare affinity masks around the callback.
 */
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include "engine/graphics/gpu/SoftwareThreads.h"

namespace {

constexpr const char* kSetting = "LP_NUM_THREADS";
constexpr const char* kPathsSetting = "LP_PERF";

// Leaves the process's environment as the test found it.
class SoftwareThreadsTest : public testing::Test {
protected:
    // A variable that is not set gets no entry, and TearDown takes a missing entry as the order to
    // unset it. The value is copied into a string because a later setenv may invalidate the
    // pointer from getenv.
    void SetUp() override {
        for (const char* setting : {kSetting, kPathsSetting}) {
            if (const char* value = std::getenv(setting)) before[setting] = value;
        }
    }
    void TearDown() override {
        for (const char* setting : {kSetting, kPathsSetting}) {
            if (const auto found = before.find(setting); found != before.end()) {
                setenv(setting, found->second.c_str(), 1);
            } else {
                unsetenv(setting);
            }
        }
    }

private:
    std::map<std::string, std::string> before;
};

TEST_F(SoftwareThreadsTest, DrawsWithNoMoreThreadsThanTheCoresAllowed) {
    // No cores still gives one thread, and 15 cores are capped at kChosen.
    for (const auto [cores, threads] : {std::pair{1, 1},
                                        {2, 2},
                                        {SoftwareThreads::kChosen, SoftwareThreads::kChosen},
                                        {15, SoftwareThreads::kChosen},
                                        {0, 1}}) {
        EXPECT_EQ(SoftwareThreads::ChosenFor(cores), threads) << cores << " cores";
    }
}

TEST_F(SoftwareThreadsTest, ChoosesOnlyWhereThePlayerHasNot) {
    unsetenv(kSetting);
    unsetenv(kPathsSetting);
    SoftwareThreads::Choose();
    const int chosen = std::stoi(std::getenv(kSetting));
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, SoftwareThreads::kChosen);
    EXPECT_STREQ(std::getenv(kPathsSetting), "no_linear");

    setenv(kSetting, "15", 1);
    setenv(kPathsSetting, "no_tex", 1);
    SoftwareThreads::Choose();
    EXPECT_STREQ(std::getenv(kSetting), "15");
    EXPECT_STREQ(std::getenv(kPathsSetting), "no_tex");
}

// A thread named as the software renderer names its own, which waits until it is let go.
class RendererLikeThread {
public:
    // Returns once the thread has named itself and published its id, so a search by name finds it
    // from then on. Both sides wait on one condition variable, with predicates that cover a
    // wake-up without cause and a notice sent before the wait began.
    RendererLikeThread()
        : thread([this] {
              pthread_setname_np(pthread_self(), "llvmpipe-0");
              std::unique_lock lock(mutex);
              id = gettid();
              told.notify_all();
              told.wait(lock, [this] { return ending; });
          }) {
        std::unique_lock lock(mutex);
        told.wait(lock, [this] { return id != 0; });
    }
    // The lock is released before the join: the thread must take the mutex again to leave its
    // wait, and would never finish otherwise.
    ~RendererLikeThread() {
        {
            const std::lock_guard lock(mutex);
            ending = true;
        }
        told.notify_all();
        thread.join();
    }

    pid_t Id() const { return id; }

private:
    std::mutex mutex;
    std::condition_variable told;
    pid_t id = 0;
    bool ending = false;
    // Declared last, since members start in this order and the thread uses the others as soon as
    // it runs.
    std::thread thread;
};

// A thread of 0 means the calling one. A failed call marks the test as failed and leaves the set
// empty.
cpu_set_t CoresOf(pid_t thread) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    EXPECT_EQ(sched_getaffinity(thread, sizeof(cores), &cores), 0);
    return cores;
}

TEST_F(SoftwareThreadsTest, ShowsOnTheCoreOfTheCallerAndThenLetsTheThreadsGo) {
    const RendererLikeThread renderer;
    const cpu_set_t callerBefore = CoresOf(0);
    const cpu_set_t rendererBefore = CoresOf(renderer.Id());
    SoftwareThreads::Team team;
    // Without this flag a callback that never ran would pass, as the masks would be unchanged.
    bool shown = false;
    team.OnOneCore([&] {
        shown = true;
        const int core = sched_getcpu();
        for (const pid_t thread : {0, renderer.Id()}) {
            const cpu_set_t cores = CoresOf(thread);
            EXPECT_EQ(CPU_COUNT(&cores), 1) << thread;
            EXPECT_TRUE(CPU_ISSET(core, &cores)) << thread;
        }
    });
    EXPECT_TRUE(shown);
    cpu_set_t callerAfter = CoresOf(0);
    cpu_set_t rendererAfter = CoresOf(renderer.Id());
    EXPECT_TRUE(CPU_EQUAL(&callerAfter, &callerBefore));
    EXPECT_TRUE(CPU_EQUAL(&rendererAfter, &rendererBefore));
}

// The player's own choice of cores, as taskset makes it one thread after another, landing while a frame is shown on one
// core: whichever of the threads it has reached by then, it is where they all run once they are let go.
TEST_F(SoftwareThreadsTest, ThePlayersChoiceOfCoresMadeDuringAFrameOnOneCoreStands) {
    const cpu_set_t before = CoresOf(0);
    if (CPU_COUNT(&before) < 3) GTEST_SKIP() << "the choice needs two cores, and one more to differ from before";
    // Puts the caller's cores back on any way out of the test, so that later tests do not inherit
    // the narrowed set.
    const struct PutBack {
        cpu_set_t cores;
        ~PutBack() { sched_setaffinity(0, sizeof(cores), &cores); }
    } putBack{before};
    const RendererLikeThread renderer;
    SoftwareThreads::Team team;
    for (const bool ownMoved : {true, false}) {
        for (const bool rendererMoved : {true, false}) {
            if (!ownMoved && !rendererMoved) continue;
            sched_setaffinity(0, sizeof(before), &before);
            sched_setaffinity(renderer.Id(), sizeof(before), &before);
            cpu_set_t chosen;
            team.OnOneCore([&] {
                // Two cores of those allowed before, neither of them the one that the frame is kept to.
                CPU_ZERO(&chosen);
                // The frame's core is read while the caller is still held on it, hence before the
                // moves below. With cores 0 to 3 allowed and the frame on 1, this picks 0 and 2.
                for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&chosen) < 2; ++core) {
                    if (CPU_ISSET(core, &before) && core != sched_getcpu()) CPU_SET(core, &chosen);
                }
                if (ownMoved) sched_setaffinity(0, sizeof(chosen), &chosen);
                if (rendererMoved) sched_setaffinity(renderer.Id(), sizeof(chosen), &chosen);
            });
            for (const pid_t thread : {0, renderer.Id()}) {
                const cpu_set_t after = CoresOf(thread);
                EXPECT_TRUE(CPU_EQUAL(&after, &chosen))
                    << "thread " << thread << " with the game's thread moved " << ownMoved << " and the renderer's "
                    << rendererMoved << ": " << CPU_COUNT(&after) << " cores";
            }
        }
    }
}

}  // namespace
