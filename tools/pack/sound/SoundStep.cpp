/*
 * Makes the "sounds" step, which writes each score of the .notes files as a WAV file of its name.
 */
#include "engine/storage/Files.h"
#include "tools/pack/PackStep.h"
#include "tools/pack/sound/Synthesiser.h"

namespace pack {
namespace {

void PackSounds(const Folders& folders) {
    const std::filesystem::path sounds = folders.resources / "sounds";
    // Emptied first, so that a file found in the loop can only be an earlier sound of this run.
    std::filesystem::remove_all(sounds);
    for (const auto& file : FilesBelow(folders.content / "sounds", ".notes")) {
        for (const Score& score : ReadScores(file)) {
            const std::filesystem::path output = sounds / (score.name + ".wav");
            if (Files::Exists(output)) throw ContentError(file, "a second sound named " + score.name);
            if (!Files::Write(output, Synthesise(score).ToWav())) throw ContentError(output, "can't be written");
        }
    }
}

const PackStep step("sounds", PackSounds);

}  // namespace
}  // namespace pack
