/*
 * Reads note files into scores: ReadScores hands each line to the builder of the current sound,
 * and a "sound NAME" line finishes that one and begins the next. The builder turns tracks into
 * notes only in Finish, because the chords and the length of the loop may be given after the
 * notes. Problems are thrown by Require, and ReadScores adds the file and line.
 */
#include "tools/pack/sound/Score.h"

#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/sound/Synthesiser.h"

namespace pack {
namespace {

constexpr int kOctave = 12;
constexpr int kLowestChordRoot = 53;  // the F below middle C

using Tokens = std::span<const std::string_view>;

struct Chord {
    int root = 0;
    bool minor = false;

    // 1 is the root, 2 the third, 3 the fifth, 4 the root an octave higher, and so on.
    int Tone(int number) const {
        // The three intervals repeat an octave higher each time: tone 5 of a major chord is 4 + 12
        // = 16 semitones above the root. Numbers must start at 1, which KeyOf ensures.
        const std::array intervals = {0, minor ? 3 : 4, 7};
        return root + intervals[(number - 1) % 3] + (number - 1) / 3 * kOctave;
    }
};

struct Track {
    const Instrument* instrument = nullptr;
    float volume = 1;
    // These views point into the text held by ReadScores, which must outlive the builder.
    std::vector<std::string_view> steps;
};

void Require(bool holds, std::string_view problem, std::string_view word = {}) {
    if (!holds) throw std::invalid_argument(fmt::format("{} {}", problem, word));
}

template <class Number>
Number Positive(std::string_view word) {
    const std::optional<Number> number = ParseNumber<Number>(word);
    Require(number && *number > 0, "not a positive number:", word);
    return *number;
}

// Takes "C", "F#" or "Bb" off the front of a word, and gives its semitones above C.
int TakePitchClass(std::string_view& word) {
    // The position in this string is the pitch class, with spaces for the black keys: C is 0, E 4,
    // F 5 and B 11. An empty word would be found at 0, hence the separate test for it.
    const size_t letter = std::string_view("C D EF G A B").find(word.substr(0, 1));
    Require(!word.empty() && letter != std::string_view::npos, "not a note:", word);
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    // The result can lie just outside an octave: "Cb" gives -1 and "B#" 12.
    return static_cast<int>(letter) + accidental;
}

Chord ParseChord(std::string_view word) {
    const int pitchClass = TakePitchClass(word);
    Require(word.empty() || word == "m", "not a chord's quality:", word);
    // Brings the root into the octave from 53 to 64: F gives 53, C 60 and E 64. The five octaves
    // added keep the left side of % from being negative, even for "Cb".
    return {kLowestChordRoot + (pitchClass + 5 * kOctave - kLowestChordRoot) % kOctave, word == "m"};
}

// Collects the lines of one sound.
class ScoreBuilder {
public:
    explicit ScoreBuilder(std::string_view name) { score.name = name; }

    void AddLine(std::string_view first, Tokens rest) {
        Require(!rest.empty(), "nothing follows", first);
        if (first == "step") {
            score.stepSeconds = Positive<float>(rest[0]);
        } else if (first == "peak") {
            // The cap keeps the finished samples within 16 bits, since Synthesise scales the
            // loudest one to this peak.
            score.peak = std::min(Positive<float>(rest[0]), 1.0f);
        } else if (first == "echo") {
            score.echo = Positive<float>(rest[0]);
        } else if (first == "bar") {
            barSteps = Positive<int>(rest[0]);
        } else if (first == "loop") {
            for (const std::string_view word : rest) chords.push_back(ParseChord(word));
        } else if (first == "|") {
            Require(!tracks.empty(), "notes without an instrument");
            AddSteps(rest);
        } else {
            tracks.push_back({FindInstrument(first), Positive<float>(rest[0])});
            Require(tracks.back().instrument, "unknown word:", first);
            AddSteps(rest.subspan(1));
        }
    }

    Score Finish() {
        // Without chords this stays 0, and the sound plays once.
        score.loopSteps = static_cast<int>(chords.size()) * barSteps;
        for (const Track& track : tracks) AddNotes(track);
        Require(!score.notes.empty(), "no notes in", score.name);
        return score;
    }

private:
    void AddSteps(Tokens words) {
        std::vector<std::string_view>& steps = tracks.back().steps;
        for (const std::string_view word : words) {
            if (word != "|") steps.push_back(word);
            // Bars are checked as they are read, so a "bar" line must come before the notes it
            // applies to.
            Require(word != "|" || steps.size() % barSteps == 0, "a bar is too long or too short");
        }
    }

    void AddNotes(const Track& track) {
        const int written = static_cast<int>(track.steps.size());
        // A shorter track repeats until the loop is full: 16 steps in a loop of 64 play four
        // times. Without a loop any written length passes, as 0 % written is 0.
        Require(written > 0 && score.loopSteps % written == 0, "a track does not fill the loop of", score.name);
        for (int step = 0; step < std::max(written, score.loopSteps); ++step) {
            if (track.steps[step % written] == ".") continue;
            for (const std::string_view word : Split(track.steps[step % written], '+')) {
                score.notes.push_back({track.instrument, KeyOf(word, step), step, track.volume});
            }
        }
    }

    int KeyOf(std::string_view word, int step) const {
        // A bare number is a tone of the current bar's chord. The index stays in range because
        // AddNotes keeps steps below loopSteps, which is one bar for each chord.
        if (!chords.empty() && ParseNumber<int>(word)) return chords[step / barSteps].Tone(Positive<int>(word));
        const int pitchClass = TakePitchClass(word);
        // Octave numbers begin at C, and "C4" gives 0 + 5 * 12 = 60.
        return pitchClass + (Positive<int>(word) + 1) * kOctave;
    }

    Score score;
    int barSteps = 8;
    std::vector<Chord> chords;
    std::vector<Track> tracks;
};

}  // namespace

std::vector<Score> ReadScores(const std::filesystem::path& file) {
    const std::string text = Files::ReadText(file).value_or("");
    std::vector<Score> scores;
    std::optional<ScoreBuilder> builder;
    int lineNumber = 0;
    try {
        for (const std::string_view line : Split(text, '\n')) {
            ++lineNumber;
            const std::vector<std::string_view> words = Words(line.substr(0, line.find("//")));
            if (words.empty()) continue;
            if (words[0] == "sound" && words.size() == 2) {
                if (builder) scores.push_back(builder->Finish());
                builder.emplace(words[1]);
            } else {
                Require(builder.has_value(), "expected \"sound NAME\"");
                builder->AddLine(words[0], Tokens(words).subspan(1));
            }
        }
        // The last sound has no "sound" line after it to finish it.
        if (builder) scores.push_back(builder->Finish());
    } catch (const std::invalid_argument& error) {
        throw ContentError(file, fmt::format("line {}: {}", lineNumber, error.what()));
    }
    return scores;
}

}  // namespace pack
