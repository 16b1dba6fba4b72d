// The singing voice of each character: the player's triangle family against the opponents' square family.
#pragma once

#include <string>

#include "audio/Instruments.h"

namespace assetgen::audio {

// `alternate` is the second singer of a two-singer character (the mother, in the sections marked altAnim).
VoiceTimbre voiceOf(const std::string& character, bool alternate = false);

}  // namespace assetgen::audio
