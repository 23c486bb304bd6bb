/// The build's audio tool. It synthesises the sound effects from their recipes and masters the rendered music.
#include <cstdio>
#include <exception>

#include "effect.hpp"
#include "files.hpp"
#include "master.hpp"

namespace {

void BakeEffects(const std::string& recipes, const std::string& folder) {
    for (const synth::Recipe& recipe : synth::ReadRecipes(recipes)) {
        synth::WriteWav(folder + "/" + recipe.name + ".wav", synth::RenderEffect(recipe));
    }
}

void MasterPiece(const std::string& raw, const std::string& wav) {
    synth::Stereo piece = synth::ReadRaw(raw);
    synth::Master(piece);
    synth::WriteWav(wav, piece);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view job = argc == 4 ? argv[1] : "";
    if (job != "effects" && job != "master") {
        std::fputs("usage: valmora-synth effects RECIPES FOLDER\n       valmora-synth master RAW WAV\n", stderr);
        return 2;
    }
    try {
        (job == "effects" ? BakeEffects : MasterPiece)(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
