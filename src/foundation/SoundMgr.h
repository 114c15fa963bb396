// Plays all music and sound effects. It stands in the first scene and lives for the run. Every sound of
// content/sounds/ is registered under its name; without a SoundMgr in the scene, the static operations play nothing.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/DontDestroySingleton.h"

class SoundMgr : public DontDestroySingleton<SoundMgr> {
public:
    static constexpr float upPitch = 1.2f;

    // The effects switch of the player's settings, which keep it up to date.
    static inline bool sfxOn = true;

    // Returns the pooled source that plays the effect. An empty name plays nothing and gives null; so does a name that
    // is not registered, which is also logged as a fault of the content.
    static AudioSourcePtr Play(const std::string& clipName, bool loop = false);
    // Music that is already playing goes on.
    static void PlayBgm(const std::string& clipName, bool pitchChangeCancel = true);

    // In decibels; Audio::kOff is off.
    static void SetMasterVolume(float decibels);
    static void SetSfxVolume(float decibels);
    static void SetBgmVolume(float decibels);

    AudioSourcePtr Play(AudioClipPtr clip, bool loop = false);
    // The first idle effect source, or else the first of all.
    AudioSourcePtr GetSourceFromPool() const;

    // Starts from the beginning, even when the clip is playing.
    void PlayBgm(AudioClipPtr clip);
    void BgmStop();
    void ChangeBgmAudio();
    AudioSource& CurrentBgmAudio() const { return *musicAudio[indexCurrent]; }

    // Glide the music's pitch to upPitch, and back.
    void SmoothBgmUP();
    void SmoothBgmDown();
    // Fades the music to a fraction of the volume that the player has set.
    void SetFadeBgmVolume(float rate);

    AudioClipPtr GetClip(const std::string& clipName) const;
    // The first clip of a name stays.
    void AddClip(const AudioClipPtr& clip);
    void AddClips(const std::vector<AudioClipPtr>& clips);
    void RemoveClip(const AudioClipPtr& clip);
    void RemoveClips(const std::vector<AudioClipPtr>& clips);

protected:
    void Init() override;

private:
    static AudioClipPtr ExpectClip(const std::string& clipName);
    void GlideTo(float target);

    static inline float bgmSetting = 0;

    std::array<AudioSourcePtr, 2> musicAudio;
    int indexCurrent = 0;
    std::vector<AudioSourcePtr> audioSources;
    std::unordered_map<std::string, AudioClipPtr> audioStorage;
    Subscription glide;
    float glideTarget = 1;
    Subscription fade;
};
