// The state that the tests of one process share: each test starts with it as the process began, whatever ran before.
#pragma once

#include <gtest/gtest.h>

#include "foundation/Deployment.h"

// Installed by main(): after each test, and after its fixture is gone, it puts back what the process began with: the
// language of texts and numbers, with no translator and no label built ahead; the real clock; the renderer's point of
// one pixel; the deployment, and the game's own servers as those that accounts are kept for; an empty text atlas. A
// test may change any of them without putting it back. State of another kind that a test changes is added here, so that
// no test's state reaches the next; CI runs the unit tests shuffled in one process to show any that is missing.
class SharedState : public testing::EmptyTestEventListener {
public:
    SharedState();

    void OnTestEnd(const testing::TestInfo& test) override;

private:
    Deployment deployment;
};
