// A capsule that opens on a yarn, with its effects, its sounds and the yarn's name: what the roulette and the reward
// popup have in common. Its owner decides when each step comes.
#pragma once

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

class YarnAvatar;

class CapsuleShow : public Component {
public:
    // The yarn has come out, by the animation or by a skip.
    Event<> onRevealed;

    // Makes a fresh, unseen capsule for the yarn, in place of whatever was shown.
    void Load(int id);
    // Shows the capsule. It then opens by itself, or waits for Open.
    void Shake(bool thenOpen);
    void Open();
    void SkipOpening();
    bool IsRevealed() const { return revealed; }
    // A capsule has been loaded and its yarn has not yet come out.
    bool IsOpening() const { return gachacapsule && !revealed; }
    void Clear();

    // Stops the sound that was started last.
    void PlaySound(const std::string& clip, bool loop = false);
    void StopSound();
    void StopFX();

private:
    void OnDisable() override { Clear(); }
    void Reveal();

    Child<Node> trfGachaCapsulePos{this, "trfGachaCapsulePos"};
    Child<Label> txtYarnName{this, "txtYarnName"};
    Child<Particles> fxCapsuleWait_BG{this, "fxCapsuleWait_BG"};
    Child<Particles> fxCapsuleWait_Front{this, "fxCapsuleWait_Front"};
    Child<Particles> fxCapsuleOpen{this, "fxCapsuleOpen"};
    Child<Particles> fxCapsuleOpen_BG{this, "fxCapsuleOpen_BG"};
    Child<Particles> fxCapsuleOpen_Mid{this, "fxCapsuleOpen_Mid"};
    Child<Particles> fxCapsuleOpen_Front{this, "fxCapsuleOpen_Front"};
    Child<Particles> fxCapsuleOpen_Front2{this, "fxCapsuleOpen_Front2"};

    Ref<Rig> gachacapsule;
    int yarnId = -1;
    bool revealed = false;
    bool opensByItself = false;
    AudioSourcePtr audioSource;
    AudioClipPtr audioClip;
};
