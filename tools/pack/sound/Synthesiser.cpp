/*
 * Builds a sound by adding decaying partials. Synthesise puts each struck note into a float mix at
 * its step, adds echoes, folds what runs past a loop's end back to its start, and scales the whole
 * to the wanted peak. This order matters: the echoes must be folded too, and the loudest sample is
 * known only after folding.
 */
#include "tools/pack/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <utility>

namespace pack {

struct Instrument {
    struct Partial {
        float ratio;  // to the note's frequency
        float amplitude;
        float decay;  // seconds to fall to 1/e
    };

    std::string_view name;
    std::vector<Partial> partials;  // the longest first
    float attack = 0.004f;          // seconds
    int transpose = 0;
    float bend = 0;        // octaves that the pitch starts away from the note
    bool breathy = false;  // the partials are bands of noise
};

namespace {

using Samples = std::vector<float>;

constexpr int kSampleRate = 24000;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// 10080 Hz, below half the sample rate; a partial above that half would come out as a wrong, lower
// tone.
constexpr float kHighestFrequency = 0.42f * kSampleRate;
constexpr float kDecaysUntilSilent = 5.5f;
constexpr float kBendSeconds = 0.03f;
constexpr float kReleaseSeconds = 0.02f;
constexpr float kEchoSeconds[] = {0.071f, 0.137f, 0.229f};

// Notes and the cache in Struck hold pointers into this vector, so its elements must not move.
const std::vector<Instrument> instruments = {
    {.name = "box", .partials = {{1, 1, 0.45f}, {2, 0.12f, 0.2f}, {4.02f, 0.16f, 0.07f}, {6.27f, 0.07f, 0.025f}}},
    {.name = "pluck", .partials = {{1, 1, 0.2f}, {2, 0.45f, 0.11f}, {3, 0.2f, 0.07f}, {4, 0.08f, 0.04f}}},
    {.name = "bell", .partials = {{1, 1, 0.3f}, {2, 0.3f, 0.22f}, {3.01f, 0.18f, 0.14f}, {5.4f, 0.06f, 0.06f}}},
    {.name = "mallet", .partials = {{1, 1, 0.13f}, {4, 0.2f, 0.03f}}},
    {.name = "bass",
     .partials = {{1, 1, 0.32f}, {2, 0.4f, 0.2f}, {3, 0.12f, 0.1f}},
     .attack = 0.012f,
     .transpose = -12},
    {.name = "hum", .partials = {{1, 1, 0.8f}, {1.004f, 0.7f, 0.8f}, {2, 0.15f, 0.6f}}, .attack = 0.35f},
    {.name = "wood", .partials = {{1, 1, 0.018f}, {2.4f, 0.35f, 0.008f}}, .attack = 0.001f},
    {.name = "bubble", .partials = {{1, 1, 0.04f}, {2, 0.1f, 0.025f}}, .bend = -0.9f},
    {.name = "thud", .partials = {{1, 1, 0.07f}, {2, 0.3f, 0.04f}}, .bend = 1.1f},
    {.name = "brush", .partials = {{1, 1, 0.025f}}, .attack = 0.003f, .breathy = true},
    {.name = "puff", .partials = {{1, 1, 0.09f}}, .attack = 0.05f, .breathy = true},
};

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float Frequency(int key) {
    constexpr int kConcertA = 69;
    // Twelve keys double the frequency; key 60 gives about 261.6 Hz.
    return 440 * std::exp2(static_cast<float>(key - kConcertA) / 12);
}

// White noise through a resonator.
class NoiseBand {
public:
    float Next(float anglePerSample) {
        // Must stay below 1, or the resonator's output would not die away. Closer to 1 the band is
        // narrower and sounds more like a pitch.
        constexpr float kResonance = 0.88f;
        const float white = 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
        const float value = white * std::sin(anglePerSample) * 0.6f + 2 * kResonance * std::cos(anglePerSample) * last -
                            kResonance * kResonance * beforeLast;
        beforeLast = std::exchange(last, value);
        return value;
    }

private:
    // The default seed gives the same noise in each run.
    std::minstd_rand random;
    float last = 0;
    float beforeLast = 0;
};

void AddPartial(Samples& samples, const Instrument& instrument, const Instrument::Partial& partial, float frequency) {
    NoiseBand noise;
    float angle = 0;
    for (size_t i = 0; i < std::min(samples.size(), SampleCount(2 * kDecaysUntilSilent * partial.decay)); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // The bend fades within a few hundredths of a second: -0.9 starts at about 0.54 of the
        // frequency and rises to it, 1.1 starts at about 2.1 times and falls.
        const float bent = instrument.bend == 0 ? 1 : std::exp2(instrument.bend * std::exp(-time / kBendSeconds));
        const float turn = kTurn * frequency * bent / kSampleRate;
        // The angle is summed because the pitch may change from sample to sample. Taking off whole
        // turns keeps it small, where a float is still precise.
        angle += angle > kTurn ? turn - kTurn : turn;
        const float envelope = std::min(time / instrument.attack, 1.0f) * std::exp(-time / partial.decay);
        samples[i] += partial.amplitude * envelope * (instrument.breathy ? noise.Next(turn) : std::sin(angle));
    }
}

Samples Strike(const Instrument& instrument, int key) {
    // The first partial alone sets the length, so it must be the longest. After 5.5 decays it is
    // down to about 0.4 percent.
    Samples samples(SampleCount(instrument.attack + kDecaysUntilSilent * instrument.partials.front().decay));
    for (const Instrument::Partial& partial : instrument.partials) {
        const float frequency = Frequency(key + instrument.transpose) * partial.ratio;
        if (frequency < kHighestFrequency) AddPartial(samples, instrument, partial, frequency);
    }
    const size_t release = SampleCount(kReleaseSeconds);
    // Fades out backwards from the last sample, which becomes 0, so that the cut doesn't click. An
    // instrument must last at least these 480 samples, or the index would run below 0.
    for (size_t i = 0; i < release; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / release;
    return samples;
}

const Samples& Struck(const Note& note) {
    // A map never moves its elements, so the references returned stay valid while more notes are
    // added.
    static std::map<std::pair<const Instrument*, int>, Samples> known;
    Samples& samples = known[{note.instrument, note.key}];
    if (samples.empty()) samples = Strike(*note.instrument, note.key);
    return samples;
}

void MixInto(Samples& mix, size_t start, const Samples& part, float volume) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * volume;
}

void AddEcho(Samples& mix, float strength) {
    // The copy makes each echo repeat the dry sound and not the echoes before it. A strength of
    // 0.15 gives 0.15, 0.09 and 0.054.
    const Samples dry = mix;
    for (const float delay : kEchoSeconds) {
        MixInto(mix, SampleCount(delay), dry, strength);
        strength *= 0.6f;
    }
}

void WrapAround(Samples& mix, size_t length) {
    // A long tail goes round more than once: in a loop of 100 samples, sample 250 is added to
    // sample 50. A mix shorter than the loop is filled up with silence.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    return found == instruments.end() ? nullptr : &*found;
}

Waveform Synthesise(const Score& score) {
    Samples mix;
    for (const Note& note : score.notes) {
        // Each start is computed from the step itself, so rounding errors don't add up along the
        // sound.
        MixInto(mix, SampleCount(score.stepSeconds * note.step), Struck(note), note.volume);
    }
    AddEcho(mix, score.echo);
    if (score.loopSteps > 0) WrapAround(mix, SampleCount(score.stepSeconds * score.loopSteps));

    // Not 0, so that a silent mix doesn't lead to a division by zero.
    float loudest = std::numeric_limits<float>::epsilon();
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // A peak of 0.5 brings the loudest sample to 16383.
    const float scale = score.peak / loudest * std::numeric_limits<int16_t>::max();
    Waveform waveform{kSampleRate, std::vector<int16_t>(mix.size())};
    std::ranges::transform(mix, waveform.samples.begin(), [scale](float v) { return static_cast<int16_t>(v * scale); });
    return waveform;
}

}  // namespace pack
