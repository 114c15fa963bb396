/*
 * Plays music and effects through the sound manager and lets simulated time pass to see which
 * sources play, at what pitch and at which volume. The fixture builds one manager and one looping
 * player from a template. Tests reach the manager through its static calls as well as through the
 * instance, and both act on the same sources.
 */
#include <gmock/gmock.h>

#include "foundation/SoundMgr.h"
#include "foundation/SoundPlayer.h"
#include "tests/support/PlatformTest.h"

namespace {

class SoundMgrTest : public PlatformTest {
protected:
    ~SoundMgrTest() override {
        // These settings are static and outlive the manager, so they are put back for the next
        // test.
        SoundMgr::sfxOn = true;
        SoundMgr::SetBgmVolume(0);
    }

    // The order of the members matters: the template creates the manager that Instance returns,
    // and music is then taken from it.
    Node* scene = Templates::FromText(R"(
        <Node>
          <SoundMgr/>
          <SoundPlayer sound="capsuleShake" loop="true"/>
        </Node>)");
    SoundMgr& sounds = *SoundMgr::Instance();
    AudioSource& music = sounds.CurrentBgmAudio();
};

TEST_F(SoundMgrTest, EveryNameThatTheGamePlaysIsASound) {
    for (const char* name : {"lobby", "pvp", "danger", "bgm_3", "bgm_4", "stage_0", "stage_1", "stage_2", "stage_3",
                             "stage_4", "trailer_1", "trailer_2", "ButtonClick", "ButtonClick1", "Button_Tic",
                             "popupOpen", "popupClose", "tabMove", "medalAllClear"}) {
        const AudioSourcePtr source = SoundMgr::Play(name);
        EXPECT_TRUE(source && source->IsPlaying()) << name;
    }
    // An unknown name gives a null source and one logged error that contains the name.
    EXPECT_FALSE(SoundMgr::Play("misspelt"));
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("misspelt")));
}

TEST_F(SoundMgrTest, EffectsEndWithTheClockAndStealTheFirstSourceWhenAllAreBusy) {
    const AudioSourcePtr first = SoundMgr::Play("popupOpen");
    RunFor(3);
    EXPECT_FALSE(first->IsPlaying());

    // Each further Play occupies another source. Once none is free the pool offers the first
    // again, which ends the loop below, so the test needs no knowledge of the pool's size.
    EXPECT_EQ(SoundMgr::Play("popupOpen", true), first);
    while (sounds.GetSourceFromPool() != first) SoundMgr::Play("popupOpen", true);
    RunFor(3);
    EXPECT_EQ(SoundMgr::Play("tabMove"), first);
    EXPECT_EQ(first->Clip()->Name(), "tabMove");
}

TEST_F(SoundMgrTest, MusicRestartsWhenAskedForByClipButNotByName) {
    SoundMgr::PlayBgm("lobby");
    RunFor(1);
    SoundMgr::PlayBgm("lobby");
    EXPECT_NEAR(music.Position(), 1, 0.05);
    // By name, music that is already playing runs on at about 1 second; by clip it starts again
    // from 0.
    sounds.PlayBgm(sounds.GetClip("lobby"));
    EXPECT_EQ(music.Position(), 0);
}

TEST_F(SoundMgrTest, ThePitchGlidesAndTurnsRound) {
    // Asking again in every frame must not restart the glide: one second raises the pitch by 0.1,
    // and half a second downwards takes back 0.05.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        sounds.SmoothBgmUP();
        Step();
    }
    EXPECT_NEAR(music.Pitch(), 1.1, 0.005);
    sounds.SmoothBgmDown();
    RunFor(0.5);
    EXPECT_NEAR(music.Pitch(), 1.05, 0.005);
    sounds.SmoothBgmUP();
    // With false the glide goes on through the change of music until it stops exactly at upPitch;
    // with true the pitch returns to 1.
    SoundMgr::PlayBgm("pvp", false);
    RunFor(2);
    EXPECT_EQ(music.Pitch(), SoundMgr::upPitch);
    SoundMgr::PlayBgm("pvp", true);
    EXPECT_EQ(music.Pitch(), 1);
}

TEST_F(SoundMgrTest, VolumesFollowTheSettings) {
    sounds.SetFadeBgmVolume(0.75);
    RunFor(0.25);
    // Halfway to the -10 after a quarter of a second; the fade then stops there exactly.
    EXPECT_NEAR(Audio::Volume(AudioBus::BGM), -5, 0.5);
    RunFor(0.5);
    EXPECT_EQ(Audio::Volume(AudioBus::BGM), -10);

    SoundMgr::SetBgmVolume(Audio::kOff);
    // Fading up to 1 must not make music audible that the setting has switched off.
    sounds.SetFadeBgmVolume(1);
    RunFor(1);
    EXPECT_EQ(Audio::Gain(AudioBus::BGM), 0);

    SoundMgr::sfxOn = false;
    SoundMgr::SetSfxVolume(-10);
    EXPECT_EQ(Audio::Volume(AudioBus::SFX), Audio::kOff);
}

TEST_F(SoundMgrTest, APlayersLoopEndsWithIt) {
    // Looks at the next free source without occupying it, so it is the one that SoundCall will
    // use.
    const AudioSourcePtr source = sounds.GetSourceFromPool();
    Node* player = scene->Find("SoundPlayer");
    player->Get<SoundPlayer>()->SoundCall();
    RunFor(3);
    // Still playing after 3 seconds because the player loops, and silent as soon as the player is
    // destroyed.
    EXPECT_TRUE(source->IsPlaying());
    player->Destroy();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
