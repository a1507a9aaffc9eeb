// MP3 files through libmp3lame: 44.1 kHz mono, constant bit rate, with the
// LAME info frame (encoder delay and padding) so players can loop gaplessly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artpack/audio/Synth.h"

namespace art {

std::vector<uint8_t> encodeMp3(const Samples& s, int kbps = 112);
bool writeMp3(const std::string& path, const Samples& s, int kbps = 112);

}  // namespace art
