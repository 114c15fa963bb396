// One voice of the mixer: it plays one clip at a time.
#pragma once

#include <memory>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

class AudioSource {
public:
    explicit AudioSource(AudioBus bus);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // Starts from the beginning, cutting off what was playing. An empty clip is silence of no length.
    void Play(AudioClipPtr clip, bool loop = false);
    void Stop();

    bool IsPlaying() const { return playing; }
    // The clip played last, also once it has ended.
    const AudioClipPtr& Clip() const { return clip; }
    float Position() const { return position; }  // in seconds of the clip

    // 2 is an octave higher and twice as fast.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

private:
    friend class Audio;

    static std::set<AudioSource*>& All();
    void Advance(float seconds);
    void ApplySettings() const;

    AudioBus bus;
    AudioClipPtr clip;
    bool playing = false;
    bool looping = false;
    float position = 0;
    float length = 0;  // of the clip, in seconds
    float pitch = 1;
    unsigned voice = 0;  // OpenAL's source and buffer, from an audible Play until Stop
    unsigned buffer = 0;
};

using AudioSourcePtr = std::shared_ptr<AudioSource>;
