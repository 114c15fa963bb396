// Plays a score on a few struck and plucked instruments, each a handful of decaying sine waves or a puff of noise.
#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "tools/pack/sound/Score.h"

namespace pack {

// Null when there is none of that name.
const Instrument* FindInstrument(std::string_view name);

// The notes that ring past the end of a loop are heard at its start, so that it has no seam.
Waveform Synthesise(const Score& score);

}  // namespace pack
