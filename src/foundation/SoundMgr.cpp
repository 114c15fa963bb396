/*
 * Effects play on a fixed pool of sources, music on one of two, which indexCurrent selects. The
 * static calls find a clip by name through ExpectClip and hand it to the instance's overloads,
 * which rely on the sources and clips that Init has set up. Pitch glides and volume fades run over
 * several frames, each held by a subscription that is cancelled before a new one replaces it.
 */
#include "foundation/SoundMgr.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

REGISTER_COMPONENT(SoundMgr);

namespace {

constexpr int kEffectSources = 24;
constexpr float kGlidePerSecond = 0.1f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeFloor = -40;  // decibels; what a rate of 0 fades to

}  // namespace

void SoundMgr::Init() {
    for (int i = 0; i < kEffectSources; ++i) audioSources.push_back(std::make_shared<AudioSource>(AudioBus::SFX));
    for (AudioSourcePtr& source : musicAudio) source = std::make_shared<AudioSource>(AudioBus::BGM);
    for (const std::string& path : Resources::List("sounds")) {
        AddClip(std::make_shared<AudioClip>(Resources::Folder() / path));
    }
}

AudioClipPtr SoundMgr::ExpectClip(const std::string& clipName) {
    if (!IsExists() || clipName.empty()) return nullptr;
    AudioClipPtr clip = Instance()->GetClip(clipName);
    if (!clip) Log::Error("There is no sound named {}", clipName);
    return clip;
}

AudioSourcePtr SoundMgr::Play(const std::string& clipName, bool loop) {
    const AudioClipPtr clip = ExpectClip(clipName);
    return clip ? Instance()->Play(clip, loop) : nullptr;
}

AudioSourcePtr SoundMgr::Play(AudioClipPtr clip, bool loop) {
    AudioSourcePtr source = GetSourceFromPool();
    source->Play(std::move(clip), loop);
    return source;
}

AudioSourcePtr SoundMgr::GetSourceFromPool() const {
    const auto idle = std::ranges::find(audioSources, false, &AudioSource::IsPlaying);
    return idle == audioSources.end() ? audioSources.front() : *idle;
}

void SoundMgr::PlayBgm(const std::string& clipName, bool pitchChangeCancel) {
    if (!IsExists()) return;
    SoundMgr& self = *Instance();
    // Done before the name is looked up, so the pitch returns to 1 even if the same music goes on
    // or the clip is unknown. The glide has to be cancelled too, or it would move the pitch again
    // in the next frame.
    if (pitchChangeCancel) {
        self.glide.Cancel();
        self.CurrentBgmAudio().SetPitch(1);
    }
    const AudioClipPtr clip = ExpectClip(clipName);
    if (clip && clip != self.CurrentBgmAudio().Clip()) self.PlayBgm(clip);
}

void SoundMgr::PlayBgm(AudioClipPtr clip) {
    CurrentBgmAudio().Play(std::move(clip), true);
}

void SoundMgr::BgmStop() {
    CurrentBgmAudio().Stop();
}

void SoundMgr::ChangeBgmAudio() {
    // Only the selection changes: neither source is started or stopped here.
    indexCurrent = 1 - indexCurrent;
}

void SoundMgr::SmoothBgmUP() {
    GlideTo(upPitch);
}

void SoundMgr::SmoothBgmDown() {
    GlideTo(1);
}

void SoundMgr::GlideTo(float target) {
    // A repeated request lets the running glide go on.
    if (glide.Active() && target == glideTarget) return;
    glide.Cancel();
    glideTarget = target;
    glide = Timers::EveryFrame(this, [this] {
        // Looked up in every frame, so after ChangeBgmAudio the glide carries on with the other
        // source.
        AudioSource& music = CurrentBgmAudio();
        const float step = kGlidePerSecond * Time::Delta();
        // The last step lands exactly on the target instead of passing it. At 0.1 per second,
        // going from 1 to 1.2 takes about two seconds.
        const bool arrives = std::abs(glideTarget - music.Pitch()) <= step;
        music.SetPitch(arrives ? glideTarget : MoveTowards(music.Pitch(), glideTarget, step));
        if (arrives) glide.Cancel();
    });
}

void SoundMgr::SetFadeBgmVolume(float rate) {
    // Music that is off stays off; a fade would give it an audible level.
    if (bgmSetting == Audio::kOff) return;
    // Starting from the present volume lets a fade that interrupts another continue without a
    // jump.
    const float start = Audio::Volume(AudioBus::BGM);
    // The rate scales the distance above the floor: with a setting of -10, a rate of 0.5 gives 30
    // * 0.5 - 40 = -25, and 1 gives -10 again. The setting itself is left alone, so a later fade
    // can return to it.
    const float target = std::max(bgmSetting - kFadeFloor, 0.0f) * rate + kFadeFloor;
    fade.Cancel();
    fade = Start(Animate(kFadeSeconds, [=](float t) { Audio::SetVolume(AudioBus::BGM, Lerp(start, target, t)); }));
}

void SoundMgr::SetMasterVolume(float decibels) {
    Audio::SetVolume(AudioBus::Master, decibels);
}

void SoundMgr::SetSfxVolume(float decibels) {
    // The switch is read at the time of the call, so a change to it is heard after the next call.
    Audio::SetVolume(AudioBus::SFX, sfxOn ? decibels : Audio::kOff);
}

void SoundMgr::SetBgmVolume(float decibels) {
    bgmSetting = decibels;
    Audio::SetVolume(AudioBus::BGM, decibels);
}

AudioClipPtr SoundMgr::GetClip(const std::string& clipName) const {
    const auto found = audioStorage.find(clipName);
    return found == audioStorage.end() ? nullptr : found->second;
}

void SoundMgr::AddClip(const AudioClipPtr& clip) {
    if (clip) audioStorage.emplace(clip->Name(), clip);
}

void SoundMgr::AddClips(const std::vector<AudioClipPtr>& clips) {
    for (const AudioClipPtr& clip : clips) AddClip(clip);
}

void SoundMgr::RemoveClip(const AudioClipPtr& clip) {
    // Goes by name, not by pointer: whichever clip is registered under that name is removed.
    if (clip) audioStorage.erase(clip->Name());
}

void SoundMgr::RemoveClips(const std::vector<AudioClipPtr>& clips) {
    for (const AudioClipPtr& clip : clips) RemoveClip(clip);
}
