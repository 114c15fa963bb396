/*
 * Checks that a clip takes its length from the file's header while its samples are whole, and that
 * a damaged file gives an empty clip and one logged error.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/storage/Files.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TemporaryFolder.h"

namespace {

TEST(AudioClipTest, ASoundsLengthIsItsHeadersAndADamagedOneIsSilenceOfNoLength) {
    TemporaryFolder folder;
    const Waveform tone{8000, std::vector<int16_t>(12345, 100)};
    // One byte short, so the last 16-bit sample is incomplete.
    Bytes cut = tone.ToWav();
    cut.pop_back();
    // The 44 bytes of a plain WAV header still announce all 12345 samples, about 1.54 seconds, yet
    // the length must be 0.
    Bytes header = tone.ToWav();
    header.resize(44);
    const struct {
        const char* name;
        Bytes file;
        float seconds;
        bool logged;
    } cases[] = {
        {"whole", tone.ToWav(), tone.Seconds(), false},
        {"cut", cut, 0, true},
        {"header alone", header, 0, true},
    };
    for (const auto& [name, file, seconds, logged] : cases) {
        const auto path = folder.path / (std::string(name) + ".wav");
        ASSERT_TRUE(Files::Write(path, file));
        const AudioClip clip(path);
        EXPECT_EQ(clip.Seconds(), seconds) << name;
        EXPECT_EQ(clip.Samples()->samples.size(), logged ? 0u : tone.samples.size()) << name;
        EXPECT_EQ(TakeLoggedErrors().size(), logged ? 1u : 0u) << name;
    }
    EXPECT_EQ(AudioClip("made", tone).Seconds(), tone.Seconds());
}

}  // namespace
