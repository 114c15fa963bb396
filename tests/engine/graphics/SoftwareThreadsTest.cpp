#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/gpu/SoftwareThreads.h"

namespace {

constexpr const char* kSetting = "LP_NUM_THREADS";

// Leaves the process's environment as the test found it.
class SoftwareThreadsTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv(kSetting)) before = value;
    }
    void TearDown() override {
        if (before) {
            setenv(kSetting, before->c_str(), 1);
        } else {
            unsetenv(kSetting);
        }
    }

private:
    std::optional<std::string> before;
};

TEST_F(SoftwareThreadsTest, DrawsWithNoMoreThreadsThanTheCoresAllowed) {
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
    SoftwareThreads::Choose();
    const int chosen = std::stoi(std::getenv(kSetting));
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, SoftwareThreads::kChosen);

    setenv(kSetting, "15", 1);
    SoftwareThreads::Choose();
    EXPECT_STREQ(std::getenv(kSetting), "15");
}

}  // namespace
