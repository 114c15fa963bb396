#include <cstdio>

#include <gtest/gtest.h>

#include "tests/support/LoggedErrors.h"
#include "tests/support/SharedState.h"

namespace {

// Fails every test that leaves a logged error untaken.
class ErrorWatch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : TakeLoggedErrors()) ADD_FAILURE() << "logged error: " << error;
    }
};

// Begins a shuffled run with the seed that repeats its order, which a crash then leaves in sight.
class ShuffleSeed : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& unit, int) override {
        if (!GTEST_FLAG_GET(shuffle)) return;
        std::printf("Shuffled with the seed %d: --gtest_shuffle --gtest_random_seed=%d runs the tests in this order\n",
                    unit.random_seed(), unit.random_seed());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    TakeLoggedErrors();
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new ErrorWatch);
    listeners.Append(new SharedState);  // after the watch, which so sees an error that putting the state back logs
    listeners.Append(new ShuffleSeed);
    return RUN_ALL_TESTS();
}
