// A named sound: a WAV file of 16-bit mono samples, read whenever it is played. Only the mixer keeps a copy while it
// plays, so that the music of every screen that has been shown does not stay in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"

struct Waveform {
    int sampleRate = 0;
    std::vector<int16_t> samples;

    float Seconds() const { return samples.empty() ? 0 : static_cast<float>(samples.size()) / sampleRate; }

    Bytes ToWav() const;
    // Reads what ToWav writes; none for anything else.
    static std::optional<Waveform> FromWav(ByteView file);
};

class AudioClip {
public:
    explicit AudioClip(const std::filesystem::path& file) : name(file.stem()), file(file) {}
    AudioClip(std::string name, Waveform waveform)
        : name(std::move(name)), waveform(std::make_shared<const Waveform>(std::move(waveform))) {}

    const std::string& Name() const { return name; }
    // A file that can't be read is logged once, and is silence of no length.
    std::shared_ptr<const Waveform> Samples() const;
    float Seconds() const;  // read once, and kept

private:
    std::string name;
    std::filesystem::path file;
    std::shared_ptr<const Waveform> waveform;  // for a clip made in memory
    mutable std::optional<float> seconds;
    mutable bool unreadable = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
