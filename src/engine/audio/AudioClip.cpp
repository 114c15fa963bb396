/*
 * Turns samples into WAV bytes and back, and gives clips their samples and length. One fixed
 * header layout serves both ways: HeaderOf builds it, and reading accepts a file only if its
 * header equals the one built for its size. A clip's length comes from the header where it can,
 * and from Samples otherwise.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

// The header and samples are copied as they lie in memory, and WAV numbers are little-endian.
static_assert(std::endian::native == std::endian::little);

// The fields fall into place without padding, 44 bytes in all, so the struct can be read and
// written whole.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffSize = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t encoding = 1;  // PCM
    uint16_t channels = 1;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = sizeof(int16_t);
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataSize = 0;

    bool operator==(const WavHeader&) const = default;
};

WavHeader HeaderOf(uint32_t sampleRate, size_t sampleCount) {
    WavHeader header{.sampleRate = sampleRate};
    header.bytesPerSecond = sampleRate * header.bytesPerFrame;
    header.dataSize = sampleCount * header.bytesPerFrame;
    // Counts what follows the field itself: 36 bytes of header and the samples. 1000 samples make
    // a dataSize of 2000 and a riffSize of 2036.
    header.riffSize = sizeof header - offsetof(WavHeader, waveFormat) + header.dataSize;
    return header;
}

// Whether it is the header that ToWav writes before the samples of a file of that size.
bool IsOwnHeader(const WavHeader& header, size_t fileSize) {
    // At least one sample is required, which also keeps the subtraction below from wrapping. The
    // WAV of an empty waveform is therefore not read back.
    if (fileSize < sizeof header + sizeof(int16_t)) return false;
    const int sampleRate = static_cast<int>(header.sampleRate);
    return sampleRate > 0 && header == HeaderOf(sampleRate, (fileSize - sizeof header) / sizeof(int16_t));
}

// From the header alone, which is all that a sound that is not heard needs: the music is megabytes.
std::optional<float> SecondsOfWav(const std::filesystem::path& file) {
    std::error_code failed;
    const uintmax_t size = std::filesystem::file_size(file, failed);
    WavHeader header;
    std::ifstream stream(file, std::ios::binary);
    if (failed || !stream.read(reinterpret_cast<char*>(&header), sizeof header) || !IsOwnHeader(header, size)) {
        return std::nullopt;
    }
    return static_cast<float>(header.dataSize / sizeof(int16_t)) / static_cast<float>(header.sampleRate);
}

}  // namespace

Bytes Waveform::ToWav() const {
    const WavHeader header = HeaderOf(sampleRate, samples.size());
    Bytes file(sizeof header + header.dataSize);
    std::memcpy(file.data(), &header, sizeof header);
    // An empty vector may have a null pointer, which memcpy must not be given.
    if (!samples.empty()) std::memcpy(file.data() + sizeof header, samples.data(), header.dataSize);
    return file;
}

std::optional<Waveform> Waveform::FromWav(ByteView file) {
    WavHeader header;
    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    if (!IsOwnHeader(header, file.size())) return std::nullopt;

    Waveform waveform{static_cast<int>(header.sampleRate), std::vector<int16_t>(header.dataSize / sizeof(int16_t))};
    // IsOwnHeader has matched dataSize to the file's size, so this stays within both buffers.
    std::memcpy(waveform.samples.data(), file.data() + sizeof header, header.dataSize);
    return waveform;
}

std::shared_ptr<const Waveform> AudioClip::Samples() const {
    static const auto silence = std::make_shared<const Waveform>();
    if (waveform) return waveform;
    if (unreadable) return silence;
    const std::optional<Bytes> bytes = Files::Read(file);
    if (std::optional<Waveform> read = bytes ? Waveform::FromWav(*bytes) : std::nullopt) {
        // The length follows the samples just read, even if an earlier one came from the header.
        seconds = read->Seconds();
        return std::make_shared<const Waveform>(std::move(*read));
    }
    // Later calls return the silence at once, without trying the file or logging again.
    unreadable = true;
    Log::Error("Not a sound: {}", file.string());
    return silence;
}

float AudioClip::Seconds() const {
    if (!seconds && !waveform) seconds = SecondsOfWav(file);
    if (!seconds) seconds = Samples()->Seconds();  // made in memory, or unreadable, which that logs
    return *seconds;
}
