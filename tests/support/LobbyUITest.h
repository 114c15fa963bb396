// A fixture with the system UI and an empty lobby scene, without servers.
#pragma once

#include "tests/support/PlatformTest.h"

class LobbyUITest : public PlatformTest {
protected:
    LobbyUITest() {
        Templates::Instantiate("system/SystemUI");
        Templates::FromText(R"(<UIMgr anchor="fill"><Include template="system/LobbyLayers"/></UIMgr>)");
    }
};
