#include "meta/capsule/Pop_YarnCapsule.h"
#include "tests/support/ClientTest.h"
#include "ui/UIMgr.h"

namespace {

class Pop_YarnCapsuleTest : public ClientTest {
protected:
    Pop_YarnCapsuleTest() { Play("lobby"); }

    static Pop_YarnCapsule& Popup() { return *UIMgr::Instance->yarnReward.Get(); }
};

// The first back key or tap lets the yarn out, the next one closes; one during the closing does nothing.
TEST_F(Pop_YarnCapsuleTest, TheFirstPressRevealsTheYarnAndTheNextCloses) {
    for (const char* press : {"back", "tap btnBG"}) {
        Popup().Open(MakeItem(110000, 1));
        Play(std::string(press) + "\nsee Pop_YarnCapsule/txtYarnName");
        Play(std::string(press) + "\nback\ngone Pop_YarnCapsule");
    }
}

// Opened with no yarn, it has nothing to let out, and closes at the first press.
TEST_F(Pop_YarnCapsuleTest, WithoutAYarnItClosesAtTheFirstPress) {
    for (const char* press : {"back", "tap btnBG"}) {
        Popup().PopupBase::Open();
        Play(std::string(press) + "\ngone Pop_YarnCapsule");
    }
}

}  // namespace
