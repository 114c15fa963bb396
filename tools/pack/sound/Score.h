// The note lists of content/sounds/, whose form is described in that folder's README.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct Instrument;

struct Note {
    const Instrument* instrument = nullptr;
    int key = 0;  // in semitones; 60 is middle C
    int step = 0;
    float volume = 1;
};

struct Score {
    std::string name;
    float stepSeconds = 0.1f;
    float peak = 0.5f;  // of the finished sound; 1 is full scale
    float echo = 0.15f;
    int loopSteps = 0;  // 0: it plays once, until its last note has died away
    std::vector<Note> notes;
};

// Throws ContentError.
std::vector<Score> ReadScores(const std::filesystem::path& file);

}  // namespace pack
