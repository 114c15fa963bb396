/*
 * Configure turns the `sound` or `music` attribute into a stored callback, which OnStart or a
 * later SoundCall runs. A looping sound passes through Keep, which holds its source so that Stop
 * and OnDestroy can end it. Music and one-shot sounds are not held here.
 */
#include "foundation/SoundPlayer.h"

#include "engine/scene/Attributes.h"
#include "foundation/SoundMgr.h"

REGISTER_COMPONENT(SoundPlayer);

void SoundPlayer::Configure(Attributes& attributes) {
    attributes.Read("playOnStart", playOnStart);
    attributes.Read("loop", loop);
    std::string name;
    // `loop` is read through `this` when the callback runs, so later changes count; `name` is
    // copied because the local is reused below.
    if (attributes.Read("sound", name)) audioCall = [this, name] { Keep(SoundMgr::Play(name, loop)); };
    // Comes second, so music wins when both attributes are given.
    if (attributes.Read("music", name)) audioCall = [this, name] { PlayBGM(name); };
}

void SoundPlayer::OnStart() {
    if (playOnStart) SoundCall();
}

void SoundPlayer::Stop() {
    if (IsPlaying()) std::exchange(source, nullptr)->Stop();
}

void SoundPlayer::PlayBGM(AudioClipPtr clip) const {
    if (SoundMgr::IsExists()) SoundMgr::Instance()->PlayBgm(std::move(clip));
}

void SoundPlayer::PlayBGM(const std::string& clipName) const {
    SoundMgr::PlayBgm(clipName, true);
}

void SoundPlayer::PlaySFX(AudioClipPtr clip) {
    if (SoundMgr::IsExists()) Keep(SoundMgr::Instance()->Play(std::move(clip), loop));
}

void SoundPlayer::PlaySFX(const std::string& clipName) const {
    SoundMgr::Play(clipName);
}

// A loop that was replaced unstopped could never be stopped again.
void SoundPlayer::Keep(AudioSourcePtr playing) {
    if (!loop) return;
    // If the same source comes back, stopping it would end the sound just started.
    if (playing != source) Stop();
    source = std::move(playing);
}
