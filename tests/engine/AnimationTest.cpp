/*
 * Builds tweens, animators, rigs and particles from small XML templates, moves time on with Step,
 * RunFor or Advance, and checks the poses and callbacks that result. Callbacks append to the
 * shared list heard, so one comparison proves which of them came, how often and in what order.
 * Expected positions follow from the key times in the XML, with tolerances where a frame more or
 * less may count.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

using Names = std::vector<std::string>;

class AnimationTest : public EngineTest {
protected:
    template <class T>
    T* Make(std::string_view xml) {
        // Get looks on the root node, so the outermost element of the XML has to carry the T.
        return Templates::FromText(xml)->Get<T>();
    }

    Rig* MakeRig() {
        // The event "late" stands before "early" on purpose of order: what is heard must follow
        // the times, not the XML. The clip "open" states no length and ends with its last key at 2
        // seconds.
        Rig* rig = Make<Rig>(R"(
            <Rig>
              <Image name="lid" color="#FFFFFF" pos="0 100"/>
              <skin name="red"><track node="lid" color="#FF0000"/></skin>
              <skin name="plain"/>
              <clip name="wait" length="1"><track node="lid" x="5"/></clip>
              <clip name="open">
                <track node="lid" y="0: 0, 2: 50" ease="linear"/>
                <event at="1.5" name="late"/>
                <event at="0.5" name="early"/>
              </clip>
            </Rig>)");
        rig->onEvent.Add(rig, [this](std::string_view name) { heard.emplace_back(name); });
        // The slash tells a finished clip from an event of the same name.
        rig->onComplete.Add(rig, [this](std::string_view name) { heard.push_back(fmt::format("/{}", name)); });
        return rig;
    }

    Particles* MakeParticles(std::string_view xml) {
        Particles* root = Make<Particles>(xml);
        // Gives every layer, nested ones included, an empty sprite, while only the root's stop is
        // recorded.
        for (Particles* layer : root->node->GetAllInChildren<Particles>()) layer->SetSprite(Sprite());
        root->onStopped.Add(root, [this] { heard.emplace_back("stopped"); });
        return root;
    }

    Names heard;
};

TEST_F(AnimationTest, EveryEasingRunsFromZeroToOneWithoutAJump) {
    for (const char* name : {"linear", "in", "out", "inOut", "inBack", "outBack", "outBounce", "outElastic"}) {
        const Ease ease = EaseNamed(name).value();
        for (int i = 0; i < 1000; ++i) {
            // A difference of 0.02 over a thousandth of the time allows a slope of 20, enough for
            // steep easings, while a real jump exceeds it.
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << name << " at " << i;
        }
    }
}

TEST_F(AnimationTest, CurveEasesIntoEachKeyAndHoldsOutsideThem) {
    // An easing named at a key shapes the way into that key: at 0.3, halfway from 10 to 20, "in"
    // has covered a quarter, giving 12.5. The unnamed easing passes its midpoint at half, so 0.6
    // gives 10.
    const Curve curve("0.2: 10, 0.4: 20 in, 0.8: 0");
    for (const auto& [at, value] : {std::pair{0.f, 10.f}, {0.3f, 12.5f}, {0.6f, 10.f}, {1.f, 0.f}}) {
        EXPECT_NEAR(curve.Evaluate(at), value, 0.001f) << at;
    }
}

TEST_F(AnimationTest, FaultyClipsFailTheLoad) {
    // In order: keys that run backwards, an unknown easing, a trailing comma, a missing node, a
    // colour on a node without a picture, an unknown property and a missing next clip. All must
    // fail at load, before anything plays.
    for (const char* clip : {
             R"(<clip name="a"><track x="1: 0, 0.5: 1"/></clip>)",
             R"(<clip name="a"><track x="0: 1 sideways"/></clip>)",
             R"(<clip name="a"><track x="0: 1,"/></clip>)",
             R"(<clip name="a"><track node="nobody" x="1"/></clip>)",
             R"(<clip name="a"><track color="#FFFFFF"/></clip>)",
             R"(<clip name="a"><track wobble="1"/></clip>)",
             R"(<clip name="a" next="b"/>)",
         }) {
        EXPECT_THROW(Templates::FromText(fmt::format("<Animator>{}</Animator>", clip)), TemplateError) << clip;
    }
}

TEST_F(AnimationTest, TweenTurnsBackFromWhereItStandsAndDropsTheReplacedCallback) {
    Tween* tween = Make<Tween>(R"(<TweenPosition from="0 0" to="100 0" duration="1" curve="linear"/>)");
    tween->PlayForward([&] { heard.emplace_back("forward"); });
    RunFor(0.5f);
    EXPECT_NEAR(tween->node->Position().x, 50, 2);

    // Runs back from 50 at the same speed, so a quarter of a second later it stands at 25. The
    // callback given to PlayForward is dropped and must not be heard.
    tween->PlayReverse([&] { heard.emplace_back("back"); });
    RunFor(0.25f);
    EXPECT_NEAR(tween->node->Position().x, 25, 2);
    RunFor(1);
    EXPECT_EQ(tween->node->Position().x, 0);
    EXPECT_EQ(heard, Names{"back"});
}

TEST_F(AnimationTest, PingPongTweenKeepsSwingingAndStartsOverWhenShownAgain) {
    Node* node = Templates::FromText(
        R"(<TweenScale from="1" to="2" duration="1" curve="linear" repeat="pingPong" autoplay="true"/>)");
    RunFor(1.25f);
    // The swing turned at 1 second and is a quarter of the way back; a second later it is a
    // quarter into the next way up.
    EXPECT_NEAR(node->Scale().x, 1.75f, 0.02f);
    RunFor(1);
    EXPECT_NEAR(node->Scale().x, 1.25f, 0.02f);
    node->SetActive(false);
    node->SetActive(true);
    // Being shown again resets the scale at once, before any frame has run.
    EXPECT_EQ(node->Scale().x, 1);
}

// Motion that loops by itself steps on the ambient clock, so that the frames between its steps change nothing; what
// plays once moves every frame.
TEST_F(AnimationTest, LoopsStepTwentyTimesASecondAndOnceOffMotionEveryFrame) {
    Node* looping = Templates::FromText(R"(<TweenScale from="1" to="2" duration="1" repeat="loop" autoplay="true"/>)");
    // Two seconds long, so that it still moves in the last of the 60 frames, which make one
    // second.
    Node* once = Templates::FromText(R"(<TweenScale from="1" to="2" duration="2" autoplay="true"/>)");
    Rig* rig = Make<Rig>(
        R"(<Rig start="sway"><clip name="sway" loop="true" length="1"><track x="0: 0, 1: 100"/></clip></Rig>)");
    int loopSteps = 0;
    int rigSteps = 0;
    int onceSteps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float loopBefore = looping->Scale().x;
        const float rigBefore = rig->node->Position().x;
        const float onceBefore = once->Scale().x;
        Step();
        // The comparison adds 1 for each frame in which the value changed.
        loopSteps += looping->Scale().x != loopBefore;
        rigSteps += rig->node->Position().x != rigBefore;
        onceSteps += once->Scale().x != onceBefore;
    }
    EXPECT_NEAR(loopSteps, Time::kAmbientRate, 1);
    EXPECT_NEAR(rigSteps, Time::kAmbientRate, 1);
    EXPECT_EQ(onceSteps, 60);
}

// A slow loop moves its node a whole point at a time, and never lies a point from where it would be: a pixel, or two on
// a desktop at twice the scale, where a drift as far in points steps as often. The fade beside each drift, which takes
// every step, tells where that is.
TEST_F(AnimationTest, ASlowLoopStepsAWholePointAtATimeAndStaysWithinOneOfItsPlace) {
    for (const float pixelsPerPoint : {1.f, 2.f}) {
        Renderer::SetPixelsPerPoint(pixelsPerPoint);
        // One point in the units of node positions.
        const float point = pixelsPerPoint / Renderer::PixelsPerUnit();
        // Three points in 4 seconds at 20 steps a second make less than a twentieth of a point per
        // step, so without holding back the node would creep at every step.
        const std::string tween = fmt::format(R"(
            <TweenAlpha from="0" to="1" duration="4" curve="linear" repeat="loop" autoplay="true">
              <TweenPosition from="0 0" to="0 {}" duration="4" curve="linear" repeat="loop" autoplay="true"/>
            </TweenAlpha>)",
                                              3 * point);
        const std::string rig = fmt::format(R"(
            <Rig start="drift">
              <Node name="cloud" size="50"/>
              <clip name="drift" loop="true" length="4"><track node="cloud" y="0: 0, 4: {}" alpha="0: 0, 4: 1" ease="linear"/></clip>
            </Rig>)",
                                            3 * point);
        for (const auto& [xml, fadesAbove] : {std::pair(tween, true), std::pair(rig, false)}) {
            Node* root = Templates::FromText(xml);
            const Node* drifting = root->ChildAt(0);
            // The tween's fade sits on the root and its drift on the child, while the rig's clip
            // moves and fades the same node.
            const Node* fading = fadesAbove ? root : drifting;
            int steps = 0;
            for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
                const float before = drifting->Position().y;
                Step();
                const float moved = std::abs(drifting->Position().y - before);
                if (moved > 0) ++steps;
                // The margin of a thousandth absorbs float rounding in a move of exactly one
                // point.
                EXPECT_TRUE(moved == 0 || moved >= point * 0.999f)
                    << xml << " moved " << moved / point << " points of " << pixelsPerPoint << " pixels";
                // The alpha runs from 0 to 1 in step with the drift, so alpha times three points
                // is the place without rounding.
                EXPECT_LT(std::abs(drifting->Position().y - fading->alpha * 3 * point), point) << xml;
            }
            // Eight seconds are two rounds of three moves and a leap back, 8 in all; the limit
            // leaves room for two more.
            EXPECT_LE(steps, 10) << xml << ": three points and a leap back, twice over, at " << pixelsPerPoint;
            root->Destroy();
        }
    }
}

// A figure's bones have no size, and its pictures hang from them: a slow turn of the arm moves the hand at its end, and
// a slow breath the ball around the body. Each moves a whole pixel at a time, as far as its pictures reach.
TEST_F(AnimationTest, AFiguresSlowLoopMovesThePicturesOnItsBonesAWholePixelAtATime) {
    const float pixel = 1 / Renderer::PixelsPerUnit();
    const float reach = 100 * pixel;
    Rig* rig = Make<Rig>(fmt::format(R"(
        <Rig start="sway">
          <Node name="arm"><Image name="hand" size="{0}" pos="{1} 0"/></Node>
          <Node name="body"><Image name="ball" size="{2}"/></Node>
          <clip name="sway" loop="true" length="4">
            <track node="arm" rotation="0: 0, 4: {3}" ease="linear"/>
            <track node="body" scale="0: 1, 4: 1.1" ease="linear"/>
          </clip>
        </Rig>)",
                                     10 * pixel, reach, 40 * pixel, Degrees(3 * pixel / reach)));
    // The angle of 3 / 100 radians swings the hand, 100 pixels out, along an arc of three pixels.
    // Scaling the 40 pixel ball to 1.1 pushes each edge out by two.
    int steps = 0;
    for (const char* picture : {"hand", "ball"}) {
        const Node* node = rig->node->Find(picture);
        for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
            const Rect before = node->WorldRect();
            Step();
            const Rect after = node->WorldRect();
            // Looks at both corners because the ball grows around its middle, which stays where it
            // is.
            const float moved = std::max(glm::length(after.min - before.min), glm::length(after.max - before.max));
            if (moved > 0) ++steps;
            EXPECT_TRUE(moved == 0 || moved >= pixel * 0.999f)
                << picture << " moved " << moved / pixel << " pixels at " << frame;
        }
    }
    // Two rounds of 3 + 1 moves for the hand and of 2 + 1 for the ball make 14.
    EXPECT_LE(steps, 14) << "the hand's three pixels and the ball's two, each with a leap back, twice over";
}

TEST_F(AnimationTest, AnimatorFollowsTriggersFlagsAndNextClips) {
    Animator* animator = Make<Animator>(R"(
        <Animator start="in">
          <clip name="in" next="idle"><track scale="0: 0, 0.5: 1"/></clip>
          <clip name="idle" loop="true" length="1" when="Armed=false"/>
          <clip name="armed" loop="true" length="1" when="Armed=true"/>
          <clip name="bang" when="Bomb"><track alpha="0: 1, 1: 0"/></clip>
        </Animator>)");
    // The first key applies at load, so the node does not flash at full size before the first
    // frame.
    EXPECT_EQ(animator->node->Scale().x, 0);
    RunFor(0.6f);
    EXPECT_EQ(animator->Current(), "idle");
    EXPECT_EQ(animator->node->Scale().x, 1);

    animator->SetBool("Armed", true);
    RunFor(1.5f);
    // Setting a flag to the value it has must not restart the clip: 1.5 seconds into a loop of one
    // second it stays at half.
    animator->SetBool("Armed", true);
    EXPECT_EQ(animator->Current(), "armed");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.02f);

    animator->SetTrigger("Bomb");
    RunFor(2);
    // A clip without loop or next holds its end, although Armed is still true and its clip could
    // play.
    EXPECT_EQ(animator->NormalizedTime(), 1);
    EXPECT_EQ(animator->node->alpha, 0);

    animator->SetActive(false);
    animator->SetActive(true);
    EXPECT_EQ(animator->Current(), "in");
    // The clip "in" has no alpha track, so the 1 comes from restoring what "bang" had changed.
    EXPECT_EQ(animator->node->alpha, 1);
}

TEST_F(AnimationTest, RigPlaysItsQueueAfterTheRoundOfALoop) {
    Rig* rig = MakeRig();
    rig->SetAnimation("wait", true);
    RunFor(1.5f);
    rig->AddAnimation("open");
    RunFor(1.5f);
    // The queued clip waits for the running round to end at 2 seconds, so "wait" completes twice.
    // At 3 seconds "open" is one second in: past "early" at 0.5, short of "late" at 1.5.
    EXPECT_EQ(heard, (Names{"/wait", "/wait", "early"}));
    const Node* lid = rig->node->Find("lid");
    // "open" does not move x, so the 5 from "wait" must be taken back. Track values add to the
    // layout: y is 100 plus half of 50.
    EXPECT_EQ(lid->Position().x, 0);
    EXPECT_NEAR(lid->Position().y, 125, 1);

    rig->paused = true;
    RunFor(5);
    EXPECT_NEAR(lid->Position().y, 125, 1);
    rig->SetEmptyAnimation();
    EXPECT_EQ(lid->Position().y, 100);
}

TEST_F(AnimationTest, RigRaisesEventsThatWereJumpedOverOnce) {
    Rig* rig = MakeRig();
    // Starts behind both events. They are not raised within the call but with the next advance,
    // once each and in order of time.
    rig->SetAnimation("open", false, 1.8f);
    EXPECT_EQ(heard, Names{});
    RunFor(1);
    EXPECT_EQ(heard, (Names{"early", "late", "/open"}));

    heard.clear();
    rig->SetAnimation("wait");
    rig->AddAnimation("open");
    // One advance crosses the clip's end: the first second finishes "wait", and the second runs
    // "open" past its event at 0.5.
    rig->Advance(2);
    EXPECT_EQ(heard, (Names{"/wait", "early"}));
}

TEST_F(AnimationTest, ListenerMayReplaceTheClipOrDestroyTheRig) {
    const std::function<void(Rig*)> reactions[] = {
        [](Rig* rig) { rig->SetAnimation("wait"); },
        [](Rig* rig) { rig->node->Destroy(); },
    };
    for (const auto& react : reactions) {
        Rig* rig = MakeRig();
        // Added after the recording listener of MakeRig, which has therefore noted the event
        // before the reaction.
        rig->onEvent.Add(rig, [&] { react(rig); });
        rig->SetAnimation("open");
        rig->Advance(10);
    }
    // Ten seconds would pass "late" and the end as well, but once a listener has replaced the clip
    // or destroyed the rig, the rest of that advance must raise nothing.
    EXPECT_EQ(heard, (Names{"early", "early"}));
}

TEST_F(AnimationTest, RigBlendsOnlyFromAPoseThatIsOnScreen) {
    Rig* rig = Make<Rig>(R"(
        <Rig start="left" blend="0.5">
          <clip name="left" loop="true" length="1"><track x="-100"/></clip>
          <clip name="right" length="1"><track x="100"/></clip>
        </Rig>)");
    // Brings the left pose to the screen; without it there would be nothing to blend from.
    Step();
    rig->SetAnimation("right");
    RunFor(0.25f);
    // Halfway through the blend of 0.5 seconds, -100 and 100 meet at 0.
    EXPECT_NEAR(rig->node->Position().x, 0, 1);

    rig->SetEnabled(false);
    EXPECT_FALSE(rig->node->IsShown());
    rig->SetEnabled(true);
    rig->SetAnimation("left");
    // Disabling hid the node, so the new clip's pose applies at once with no blend from the old
    // one.
    EXPECT_EQ(rig->node->Position().x, -100);
}

TEST_F(AnimationTest, SkinAndTintCombineAndComeOffAgain) {
    Rig* rig = MakeRig();
    const Graphic* lid = rig->node->Find("lid")->Get<Graphic>();
    rig->SetTint({0.5f, 0.5f, 0.5f, 1});
    rig->SetSkin("red");
    // The tint multiplies the skin's colour: half of red. The skin "plain" has no tracks, so
    // changing to it brings back the lid's own white.
    EXPECT_EQ(lid->color, (Color{0.5f, 0, 0, 1}));
    rig->SetSkin("plain");
    rig->SetTint(Color::White());
    EXPECT_EQ(lid->color, Color::White());
}

TEST_F(AnimationTest, ParticlesStopOnceWhenTheirLastLayerHasDied) {
    Particles* effect =
        MakeParticles(R"(<Particles burst="5" life="0.2"><Particles burst="1" delay="0.5" life="0.5"/></Particles>)");
    effect->Play();
    Step();
    EXPECT_EQ(effect->Count(), 5);
    RunFor(0.8f);
    EXPECT_EQ(effect->Count(), 0);
    // The root's five particles died after 0.2 seconds, but the nested layer emits at 0.5 and
    // lives until 1, so the effect as a whole still plays. Count covers only the root's own
    // particles.
    EXPECT_TRUE(effect->IsPlaying());
    RunFor(1);
    EXPECT_FALSE(effect->IsAlive());
    EXPECT_EQ(heard, Names{"stopped"});
}

TEST_F(AnimationTest, StoppedLoopLetsItsParticlesLiveOutUnlessCleared) {
    Particles* effect = MakeParticles(R"(<Particles loop="true" rate="30" life="1"/>)");
    effect->Play();
    RunFor(3);
    // Thirty a second, each living one second, settle at 30. Half a second after the stop, the
    // older half has died.
    EXPECT_NEAR(effect->Count(), 30, 1);
    effect->Stop();
    RunFor(0.5f);
    EXPECT_NEAR(effect->Count(), 15, 1);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Clear();
    EXPECT_FALSE(effect->IsAlive());
}

// Particles are drawn for as long as a screen shows them, so what they take must not move what the play deals.
TEST_F(AnimationTest, ParticlesLeaveThePlaysRandomnessAsItWas) {
    Random::Seed(7);
    const uint64_t alone = Random::Bits();
    Random::Seed(7);
    Particles* effect =
        MakeParticles(R"(<Particles loop="true" rate="30" life="1" speed="10 40" colors="#FF0000 #00FF00"/>)");
    effect->Play();
    RunFor(2);
    // Without living particles the comparison below would hold for no reason.
    ASSERT_GT(effect->Count(), 0);
    EXPECT_EQ(Random::Bits(), alone);
}

}  // namespace
