// A sound that a template sets up and code or an animation triggers: <SoundPlayer sound="mistake"/>, or with
// music="lobby"; `loop` and `playOnStart` may be added.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class SoundPlayer : public Component {
public:
    bool playOnStart = false;
    bool loop = false;
    Action audioCall;
    Action eventCall;

    void SoundCall() const { Call(audioCall); }
    void EventCall() const { Call(eventCall); }

    // These two know only of a looping sound.
    bool IsPlaying() const { return source && source->IsPlaying(); }
    void Stop();

    void PlayBGM(AudioClipPtr clip) const;
    void PlayBGM(const std::string& clipName) const;
    void PlaySFX(AudioClipPtr clip);
    // Once, whatever `loop` says.
    void PlaySFX(const std::string& clipName) const;

protected:
    void Configure(Attributes& attributes) override;
    void OnStart() override;
    void OnDestroy() override { Stop(); }

private:
    void Keep(AudioSourcePtr playing);

    AudioSourcePtr source;
};
