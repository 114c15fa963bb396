/*
 * Exercises small helpers between the game and the device or engine: corner counting, vibration,
 * particle stops and text bindings. Each test places its own nodes in the active scene and reads
 * the effect from them or from the test device.
 */
#include "engine/device/Device.h"
#include "engine/device/Vibrator.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ParticleStop.h"
#include "foundation/RendererExtensions.h"
#include "foundation/UiStreamExtensions.h"
#include "foundation/VibrationHandle.h"
#include "tests/support/PlatformTest.h"

namespace {

using DeviceGlueTest = PlatformTest;

TEST_F(DeviceGlueTest, CountsTheCornersThatAreOnTheScreen) {
    Node* card = Scenes::Active().AddChild("card");
    card->SetSize(Vec2(100));
    // The card reaches 50 to each side of x. At -238 its left edge, -288, still counts as on the
    // screen, while at 238 its right edge, 288, does not.
    for (const auto& [x, corners] : {std::pair(0, 4), {-238, 4}, {-288, 2}, {238, 2}, {400, 0}}) {
        card->SetX(static_cast<float>(x));
        EXPECT_EQ(RendererExtensions::CountCornersVisibleFrom(*card), corners) << x;
    }
}

TEST_F(DeviceGlueTest, VibratesOnlyWhileThePlayerAllowsIt) {
    for (const bool allowed : {false, true}) {
        VibrationHandle::vibration = allowed;
        VibrationHandle::Vibrate(80);
    }
    // Two calls were made, and the one with vibration switched off must not reach the device.
    EXPECT_EQ(Device::GetVibrator().requests, 1);
}

TEST_F(DeviceGlueTest, ParticlesReportTheirOwnStopAndAForcedOne) {
    Node* effect = Scenes::Active().AddChild("effect");
    Particles* particles = effect->Add<Particles>();
    ParticleStop* stop = ExtensionMethods::GetOrAddComponent<ParticleStop>(*effect);
    std::vector<Particles*> stopped;
    stop->onDisable = [&](Particles* which) { stopped.push_back(which); };

    particles->Play();
    particles->Stop();
    // Gives the particles time to end by themselves, which makes the first report; StopParticle
    // then makes the second and deactivates the node.
    RunFor(3);
    stop->StopParticle();
    EXPECT_EQ(stopped, std::vector(2, particles));
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(DeviceGlueTest, ALabelFollowsAValueUntilTheSubscriptionEnds) {
    Label* label = Scenes::Active().AddChild("label")->Add<Label>();
    Observable<float> value(0.5f);
    const Subscription binding = UiStreamExtensions::SubscribeToText(value, label);
    value.Set(1.25f);
    binding.Cancel();
    // Comes after Cancel, so the label must keep 1.25.
    value.Set(2);
    EXPECT_EQ(label->Text(), "1.25");
}

}  // namespace
