/// The build's audio tool. It synthesises the sound effects from their recipes and masters the rendered music.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "effect.hpp"
#include "files.hpp"
#include "master.hpp"

namespace {

void BakeEffects(const std::string& recipes, const std::string& folder) {
    for (const synth::Recipe& recipe : synth::ReadRecipes(recipes)) {
        try {
            synth::WriteWav(folder + "/" + recipe.name + ".wav", synth::RenderEffect(recipe));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(recipes + ": " + recipe.name + ": " + error.what());
        }
    }
}

/// The renderer's dither stays far below this; the softest note of a piece lies far above it.
constexpr float silenceLevel = -90.0f;  // dB

/// A score without notes, or a sound font that did not load, renders as dither alone and still succeeds. Mastered,
/// that would become loud hiss. The refusal names the score, since the rendered file is only a work file.
void MasterPiece(const std::string& score, const std::string& raw, const std::string& wav) {
    synth::Stereo piece = synth::ReadRaw(raw);
    if (std::max(synth::Peak(piece[0]), synth::Peak(piece[1])) < synth::FromDecibels(silenceLevel)) {
        throw std::runtime_error(score + ": the music has no notes: it renders as silence");
    }
    synth::Master(piece);
    synth::WriteWav(wav, piece);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view job = argc > 1 ? argv[1] : "";
    if (!(job == "effects" && argc == 4) && !(job == "master" && argc == 5)) {
        std::fputs("usage: valmora-synth effects RECIPES FOLDER\n       valmora-synth master SCORE RAW WAV\n", stderr);
        return 2;
    }
    try {
        if (job == "effects") {
            BakeEffects(argv[2], argv[3]);
        } else {
            MasterPiece(argv[2], argv[3], argv[4]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
