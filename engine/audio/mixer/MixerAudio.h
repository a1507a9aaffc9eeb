// The SDL2_mixer audio back-end. When no audio device can be opened it logs
// one warning and hands back the null back-end, so the game runs silently.
#pragma once
#include <memory>

#include "engine/audio/Audio.h"

namespace eng {

std::unique_ptr<AudioBackend> makeMixerAudioBackend();

}  // namespace eng
