#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "net/AfterFadeIn.h"

namespace {

using testing::ElementsAre;

// Two titles that hold in turn, and what is told after their fades.
class AfterFadeInTest : public testing::Test {
protected:
    Action Tell(std::string what) {
        return [this, what = std::move(what)] { told.push_back(what); };
    }

    const int title = 0;
    const int otherTitle = 0;
    std::vector<std::string> told;
};

// A return to the title holds again while what waited is told: what is left waits for that title's fade.
TEST_F(AfterFadeInTest, WhatHoldsAgainDuringARelease) {
    AfterFadeIn::Hold(&title);
    AfterFadeIn::Run(Tell("toast"));
    AfterFadeIn::Run([&] {
        told.push_back("back to the title");
        AfterFadeIn::Hold(&otherTitle);
    });
    AfterFadeIn::Run(Tell("lobby"));
    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("toast", "back to the title"));
    EXPECT_TRUE(AfterFadeIn::Held());

    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("toast", "back to the title", "lobby"));
    AfterFadeIn::Run(Tell("at once"));
    EXPECT_EQ(told.back(), "at once");
}

// The end of a title that no longer holds leaves the hold of the one that does.
TEST_F(AfterFadeInTest, OneHoldersEndLeavesAnothersHold) {
    AfterFadeIn::Hold(&title);
    AfterFadeIn::Run(Tell("popup"));
    AfterFadeIn::Forget(&otherTitle);
    EXPECT_TRUE(AfterFadeIn::Held());
    EXPECT_TRUE(told.empty());

    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("popup"));
    AfterFadeIn::Hold(&title);
    AfterFadeIn::Run(Tell("forgotten"));
    AfterFadeIn::Forget(&title);
    EXPECT_FALSE(AfterFadeIn::Held());
    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("popup"));
}

}  // namespace
