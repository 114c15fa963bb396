#include <gtest/gtest.h>

#include "tests/benchmarks/Child.h"

namespace {

ChildRun Shell(const std::string& script, double patienceSeconds = 30, const std::vector<std::string>& variables = {}) {
    return RunChild({"/bin/sh", "-c", script}, patienceSeconds, variables);
}

TEST(ChildTest, ReadsTheMomentsThatAChildSaysAndTheErrorsThatItLogs) {
    const ChildRun run = Shell(R"sh(echo "title $((START + 1500000000))"; echo "peak 2048"; echo "error: no sheet" >&2;
                                  echo "ALSA lib: no card" >&2)sh",
                               30, {"START=0"});
    EXPECT_TRUE(run.Succeeded()) << run.failure;
    EXPECT_EQ(run.errors, std::vector<std::string>{"no sheet"});
    EXPECT_EQ(run.lines, (std::vector<std::string>{"title 1500000000", "peak 2048"}));
    EXPECT_DOUBLE_EQ(run.peakMib, 2);
}

TEST(ChildTest, TellsHowAChildEndedThatDidNotSucceed) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"exit 3", "it ended with status 3"},
        {"kill -SEGV $$", "it was ended by signal 11 (Segmentation fault)"},
        {"echo title 1; exec sleep 60", "it had not ended after 1 s"},
    };
    for (const Case& test : cases) {
        const ChildRun run = Shell(test.script, 1);
        EXPECT_EQ(run.failure, test.failure) << test.script;
    }
    EXPECT_EQ(RunChild({"/no/such/program"}, 1).failure.substr(0, 24), "it could not be started:");
    EXPECT_EQ(Shell("echo 'There is no display.' >&2; exit 1").Why(),
              "it ended with status 1 (its last complaint: There is no display.)");
}

// A child killed for its patience leaves nothing running that holds up the next.
TEST(ChildTest, AChildPastItsPatienceIsKilledAndTheNextRunsAsUsual) {
    const ChildRun stuck = Shell("echo map 7; exec sleep 60", 0.5);
    EXPECT_EQ(stuck.failure, "it had not ended after 0.5 s");
    EXPECT_EQ(stuck.lines, std::vector<std::string>{"map 7"});
    EXPECT_TRUE(Shell("true").Succeeded());
}

}  // namespace
