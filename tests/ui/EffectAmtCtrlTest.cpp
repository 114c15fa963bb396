/*
 * Tests a visual effect that can play in place, fly to a target or follow a path, and that reports
 * its end through a token. Each test starts one motion, runs the clock to just before and just
 * after the expected end, and checks position, visibility and the count of ended tokens. The
 * tokens come from a shared pool, which the last test checks by itself.
 */
#include "engine/animation/Particles.h"
#include "tests/support/EngineTest.h"
#include "ui/effects/EffectAmtCtrl.h"

namespace {

class EffectAmtCtrlTest : public EngineTest {
protected:
    // Handed out as a Ref, so that a test can see when the effect has destroyed itself.
    static Ref<EffectAmtCtrl> Make(std::string_view xml = "<EffectAmtCtrl/>") {
        return Templates::FromText(xml)->Get<EffectAmtCtrl>();
    }

    static Ref<EffectAmtCtrl> MakeSparks(std::string_view settings) {
        auto effect = Make(fmt::format(R"(<Particles with="EffectAmtCtrl" burst="3" life="0.5" {}/>)", settings));
        effect->node->Get<Particles>()->SetSprite(Sprite());
        return effect;
    }

    CoroutineWaiter::Ptr Token() {
        return CoroutineWaiter::GetWaiter([this] { ++ended; });
    }

    int ended = 0;
};

TEST_F(EffectAmtCtrlTest, HidesUntilPlayedAndAgainWhenItsParticlesHaveGone) {
    const auto effect = MakeSparks(R"(deActive="true")");
    // Set before the first step, which hides the effect, yet the count at the end is 1 for both
    // times it hides.
    effect->DeActiveCall = [this] { ++ended; };
    Step();
    EXPECT_FALSE(effect->ActiveSelf());

    effect->SetEffect({30, 40});
    // The particles live for 0.5 seconds, so the two runs of 0.4 fall on either side of their end.
    RunFor(0.4f);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->node->WorldPosition(), Vec2(30, 40));
    RunFor(0.4f);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(ended, 1);
}

TEST_F(EffectAmtCtrlTest, AnimatedEffectSurvivesARestartAndEndsUnlessItLoops) {
    constexpr auto kEffect = R"(<EffectAmtCtrl with="Animator" start="a" selfDestory="true" playOnEnable="true">
                                  <clip name="a" length="1" loop="{}"/>
                                </EffectAmtCtrl>)";
    const auto once = Make(fmt::format(kEffect, false));
    const auto looping = Make(fmt::format(kEffect, true));
    RunFor(0.8f);
    // Restarts the clip of one second at 0.8. At 1.6 it has played for only 0.8 and must still be
    // there; at 2.0 it is past its end.
    once->SetEffect();
    RunFor(0.8f);
    EXPECT_TRUE(once);
    RunFor(0.4f);
    EXPECT_FALSE(once);
    ASSERT_TRUE(looping);
    // A looping effect has no end of its own, so hiding it is what destroys it.
    looping->SetActive(false);
    EXPECT_FALSE(looping);
}

TEST_F(EffectAmtCtrlTest, FixedSpeedEndsOnTheTargetAndAtOnceWhenAlreadyThere) {
    const auto effect = Make();
    // The way is 500 long (300 and 400 at right angles) and takes about half a second at speed 10,
    // so the speed is not in units per second.
    effect->MoveEffectFixSpeed({0, 0}, {300, 400}, 10, Token(), -1);
    RunFor(0.4f);
    EXPECT_EQ(ended, 0);
    RunFor(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effect->node->WorldPosition(), Vec2(300, 400));

    // Start and target are the same, so the token ends within the call, before any frame has run.
    effect->MoveEffectFixSpeed({5, 5}, {5, 5}, 10, Token(), 0);
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(EffectAmtCtrlTest, FixedTimeSwellsHalfWayAndHidesAtTheEnd) {
    const auto effect = Make();
    effect->MoveEffectFixTime({0, 0}, {100, 0}, 1, Token());
    RunFor(0.5f);
    // The effect is largest half way, at about 1.2 times its size.
    EXPECT_NEAR(effect->node->Scale().x, 1.2f, 0.05f);
    EXPECT_NEAR(effect->node->WorldPosition().x, 50, 3);
    RunFor(0.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(EffectAmtCtrlTest, CurveBendsToTheSideOfItsRateAndMayDestroyOnArrival) {
    const auto effect = Make();
    effect->MoveBezierCurveFixSpeed({0, 0}, {400, 0}, 4, Token(), 0.5f, true);
    RunFor(0.5f);
    // Half way along, the curve stands 100 off the straight line, as a quadratic one does with its
    // control point 0.5 * 400 = 200 to the side.
    EXPECT_NEAR(effect->node->WorldPosition().y, 100, 1);
    RunFor(0.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(effect);
}

TEST_F(EffectAmtCtrlTest, TokenEndsOnceWhenItsMotionIsReplacedOrRestarted) {
    const auto effect = MakeSparks("");
    effect->MoveBezierCurveFixSpeed({0, 0}, {400, 0}, 4, Token(), 0, false);
    // A new motion ends the token of the one it replaces, so whoever waits on the first is not
    // left waiting.
    effect->MoveBezierCurveFixSpeed({0, 0}, {0, 400}, 4, Token(), 0, false);
    EXPECT_EQ(ended, 1);
    effect->SetEffect();
    EXPECT_EQ(ended, 2);
    RunFor(2);
    // Neither the time that passed nor this check may end a token a second time.
    effect->CheckWaiter();
    EXPECT_EQ(ended, 2);
}

TEST_F(EffectAmtCtrlTest, PathPausesAtItsEndAndStartsAgain) {
    const auto effect = Make();
    effect->MovePath({{0, 0}, {100, 0}, {100, 100}});
    RunFor(1);
    EXPECT_EQ(effect->node->WorldPosition(), Vec2(100, 100));
    RunFor(0.5f);
    // A y of 0 is found only on the first leg, so the effect has left the end and set out from the
    // start again.
    EXPECT_EQ(effect->node->WorldPosition().y, 0);
}

TEST_F(EffectAmtCtrlTest, TokensAreReusedLastInFirstOutButNotWhileHeld) {
    auto first = Token();
    auto second = Token();
    const auto held = Token();
    // Plain addresses, kept because the pointers themselves are dropped before the comparison.
    const std::vector expected{second.get(), first.get()};
    // The second EndWait on held does nothing, so four calls count three ends. The order of ending
    // decides the reuse: second ended after first and is handed out before it.
    for (const auto& token : {first, second, held, held}) token->EndWait();
    first = second = nullptr;
    EXPECT_EQ(ended, 3);

    first = Token();
    second = Token();
    EXPECT_EQ((std::vector{first.get(), second.get()}), expected);
    // It ended last but was still held, so the pool passed it over and it was not set waiting
    // again.
    EXPECT_FALSE(held->IsWaite());
}

}  // namespace
