// A fixture with the whole client and its local servers, for tests that mix the driver's steps with calls of their own.
#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Session.h"
#include "tools/drive/Step.h"

class ClientTest : public testing::Test {
protected:
    // One step a line. A step that does not hold throws, which fails the test.
    void Play(std::string_view script) {
        for (const std::string_view line : Split(script, '\n')) drive::Step::Run(session, line);
    }

    TemporaryFolder home;
    drive::Session session{{.home = home.path}};
};
