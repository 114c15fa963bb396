#include "engine/audio/Audio.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <AL/alc.h>
#include <dlfcn.h>

#include "engine/audio/AudioSource.h"

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::array<float, 3> volumes{};

float Factor(float decibels) {
    return decibels <= Audio::kOff ? 0 : std::pow(10.0f, decibels / 20);
}

void IgnoreAlsaReport(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                      const char* /*format*/, ...) {}

// The sound library's ALSA backend reports a missing card in eight lines on the terminal. Having no card is no fault,
// so its reports go nowhere while the device opens, and Open says so in a line of its own.
void SilenceAlsa() {
    using Report = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    auto setReport = reinterpret_cast<int (*)(Report)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setReport) setReport(&IgnoreAlsaReport);
}

}  // namespace

void Audio::Open(bool audible) {
    Close();
    volumes = {};
    if (!audible) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // having no device is no error
    SilenceAlsa();
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Close();
        std::fputs("No sound device was found, so the game plays silent.\n", stderr);
    }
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
