/*
 * Plays a clip on two tracks: a position moved on by Advance, which decides when playing ends, and
 * an OpenAL voice that exists only when there is a device. Every source is listed in All from
 * construction to destruction, which is how Audio advances, stops and adjusts them all.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include <AL/al.h>

AudioSource::AudioSource(AudioBus bus) : bus(bus) {
    All().insert(this);
}

AudioSource::~AudioSource() {
    Stop();
    All().erase(this);
}

std::set<AudioSource*>& AudioSource::All() {
    static auto* sources = new std::set<AudioSource*>;  // never freed, since a source may outlive every static
    return *sources;
}

void AudioSource::Play(AudioClipPtr newClip, bool loop) {
    Stop();
    clip = std::move(newClip);
    looping = loop;
    length = clip ? clip->Seconds() : 0;
    playing = length > 0;
    if (!playing || !Audio::IsAudible()) return;

    const std::shared_ptr<const Waveform> waveform = clip->Samples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, waveform->samples.data(),
                 static_cast<ALsizei>(waveform->samples.size() * sizeof(int16_t)), waveform->sampleRate);
    alGenSources(1, &voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, looping);
    // Set before the voice starts, so that its first moment already has the right gain and pitch.
    ApplySettings();
    alSourcePlay(voice);
}

void AudioSource::Stop() {
    playing = false;
    position = 0;
    // The voice goes first, since OpenAL refuses to delete a buffer that a source still uses.
    if (voice != 0) alDeleteSources(1, &voice);
    if (buffer != 0) alDeleteBuffers(1, &buffer);
    voice = 0;
    buffer = 0;
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    ApplySettings();
}

// The voice is left alone at the end: the device runs a little behind the game's clock.
void AudioSource::Advance(float seconds) {
    if (!playing) return;
    position += seconds * pitch;
    if (position < length) return;
    // Keeps the overshoot: 2.3 seconds into a loop of 2 becomes 0.3.
    position = looping ? std::fmod(position, length) : 0;
    playing = looping;
}

void AudioSource::ApplySettings() const {
    if (voice == 0) return;
    alSourcef(voice, AL_GAIN, Audio::Gain(bus));
    alSourcef(voice, AL_PITCH, pitch);
}
