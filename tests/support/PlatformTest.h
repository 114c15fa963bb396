// A fixture with an engine and the platform's services, on folders of its own.
#pragma once

#include <optional>

#include "foundation/Deployment.h"
#include "foundation/Platform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

class PlatformTest : public EngineTest {
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { Deployment::SetCurrent(Deployment::Development()); }

    // Closes the services and opens them again on the same folders, for the deployment that is now current.
    void Restart() { platform.emplace(Platform::Options{.home = home.path}); }

    TemporaryFolder home;
    std::optional<Platform> platform;
};
