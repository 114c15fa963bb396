/*
 * Loads a yarn into a capsule, skips its opening and checks which particle effects are left
 * playing. Shake(true) leads to the reveal by itself, while after Shake(false) the test has to
 * call Open.
 */
#include "engine/animation/Particles.h"
#include "meta/capsule/CapsuleShow.h"
#include "tests/support/EngineTest.h"

namespace {

class CapsuleShowTest : public EngineTest {
protected:
    // The effect must exist in the template under this name, as neither the node nor its Particles
    // is checked for null.
    bool IsPlaying(const char* effect) const { return capsule->node->Find(effect)->Get<Particles>()->IsPlaying(); }

    CapsuleShow* capsule = Templates::FromText("<YarnCapsule/>")->Get<CapsuleShow>();
};

TEST_F(CapsuleShowTest, ACapsuleThatOpensByItselfBurstsAndKeepsItsFrontTwinkle) {
    capsule->Load(110000);
    capsule->Shake(true);
    capsule->SkipOpening();
    EXPECT_TRUE(capsule->IsRevealed());
    EXPECT_FALSE(IsPlaying("fxCapsuleWait_BG"));
    for (const char* effect : {"fxCapsuleWait_Front", "fxCapsuleOpen", "fxCapsuleOpen_BG", "fxCapsuleOpen_Mid",
                               "fxCapsuleOpen_Front", "fxCapsuleOpen_Front2"}) {
        EXPECT_TRUE(IsPlaying(effect)) << effect;
    }
}

TEST_F(CapsuleShowTest, TheRoulettesCapsuleLetsOnlyTheYarnOutEffectsRun) {
    capsule->Load(110000);
    capsule->Shake(false);
    capsule->Open();
    capsule->SkipOpening();
    for (const char* effect : {"fxCapsuleWait_BG", "fxCapsuleWait_Front", "fxCapsuleOpen"}) {
        // Here even the front twinkle must be off, unlike in the capsule that opens by itself.
        EXPECT_FALSE(IsPlaying(effect)) << effect;
    }
    EXPECT_TRUE(IsPlaying("fxCapsuleOpen_Front2"));
}

}  // namespace
