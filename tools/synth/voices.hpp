/// The instruments from which a recipe builds its layers: plain tones, shaped noise, struck bodies and throats.
#pragma once

#include <random>
#include <string_view>

#include "signal.hpp"

namespace synth {

/// For a noise, the pitch is the frequency of its filter.
struct Note {
    float pitch = 440.0f;     ///< Hz
    float endPitch = 440.0f;  ///< Hz
    float seconds = 0.1f;
};

/// Its sequence is fixed by the standard, so every machine bakes the same clips.
using Dice = std::minstd_rand;

/// Plays a note at any level and without an envelope; the recipe adds both.
using Voice = Signal (*)(const Note&, Dice&);

/// Null if no voice has that name.
Voice FindVoice(std::string_view name);

}  // namespace synth
