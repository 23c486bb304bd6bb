/// What a sound effect is made of, and how that is read from text. assets/sounds/effects.txt explains the notation.
#pragma once

#include <string>
#include <vector>

#include "voices.hpp"

namespace synth {

/// One voice that plays a note, a chord or an arpeggio. Times are in seconds.
struct Layer {
    Voice voice = nullptr;
    std::vector<Note> notes;
    float level = 0.0f;  ///< dB
    float start = 0.0f;
    float step = 0.0f;  ///< From one note to the next.
    float attack = 0.002f;
    float hold = 0.0f;
    float flutter = 0.0f;  ///< Hz
};

struct Recipe {
    std::string name;
    std::vector<Layer> layers;
    float drive = 0.0f;
    float roomSeconds = 0.0f;
    float roomLevel = 0.0f;  ///< dB
};

/// Throws an error that names the file and the line of a row it cannot read.
std::vector<Recipe> ReadRecipes(const std::string& path);

}  // namespace synth
