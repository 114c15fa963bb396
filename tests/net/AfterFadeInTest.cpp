#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "net/AfterFadeIn.h"

namespace {

using testing::ElementsAre;

// A return to the title holds again while what waited is told: what is left waits for that title's fade.
TEST(AfterFadeInTest, WhatHoldsAgainDuringARelease) {
    const int title = 0;
    const int nextTitle = 0;
    std::vector<std::string> told;
    AfterFadeIn::Hold(&title);
    AfterFadeIn::Run([&] { told.push_back("toast"); });
    AfterFadeIn::Run([&] {
        told.push_back("back to the title");
        AfterFadeIn::Hold(&nextTitle);
    });
    AfterFadeIn::Run([&] { told.push_back("lobby"); });
    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("toast", "back to the title"));
    EXPECT_TRUE(AfterFadeIn::Held());

    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("toast", "back to the title", "lobby"));
    AfterFadeIn::Run([&] { told.push_back("at once"); });
    EXPECT_EQ(told.back(), "at once");
}

// The end of a title that no longer holds leaves the hold of the one that does.
TEST(AfterFadeInTest, OneHoldersEndLeavesAnothersHold) {
    const int oldTitle = 0;
    const int title = 0;
    std::vector<std::string> told;
    AfterFadeIn::Hold(&title);
    AfterFadeIn::Run([&] { told.push_back("popup"); });
    AfterFadeIn::Forget(&oldTitle);
    EXPECT_TRUE(AfterFadeIn::Held());
    EXPECT_TRUE(told.empty());

    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("popup"));
    AfterFadeIn::Hold(&title);
    AfterFadeIn::Run([&] { told.push_back("forgotten"); });
    AfterFadeIn::Forget(&title);
    EXPECT_FALSE(AfterFadeIn::Held());
    AfterFadeIn::Release();
    EXPECT_THAT(told, ElementsAre("popup"));
}

}  // namespace
