#include "engine/audio/Audio.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <AL/alc.h>

#include "engine/audio/AudioSource.h"

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::array<float, 3> volumes{};

float Factor(float decibels) {
    return decibels <= Audio::kOff ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace

void Audio::Open(bool audible) {
    Close();
    volumes = {};
    if (!audible) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // having no device is no error
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) Close();
}

void Audio::Close() {
    for (AudioSource* source : AudioSource::All()) source->Stop();
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

bool Audio::IsAudible() {
    return context != nullptr;
}

void Audio::Update(float seconds) {
    for (AudioSource* source : AudioSource::All()) source->Advance(seconds);
}

float Audio::Volume(AudioBus bus) {
    return volumes[static_cast<size_t>(bus)];
}

void Audio::SetVolume(AudioBus bus, float decibels) {
    volumes[static_cast<size_t>(bus)] = decibels;
    for (AudioSource* source : AudioSource::All()) source->ApplySettings();
}

float Audio::Gain(AudioBus bus) {
    return Factor(Volume(AudioBus::Master)) * Factor(Volume(bus));
}
