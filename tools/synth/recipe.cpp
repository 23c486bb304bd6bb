/*
 * Parses sound recipes from a text file with one recipe to a row. A row is split into cells at
 * '|', a cell into words at spaces, and a word is read by the parser for its kind. Whatever does
 * not fit ends in Reject, and ReadRecipes puts the path and line number before the message. One
 * bad row therefore stops the whole reading.
 */
#include "recipe.hpp"

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace synth {
namespace {

using Words = std::vector<std::string_view>;

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::runtime_error("'" + std::string(text) + "' is not " + std::string(expected));
}

/// Leaves out empty pieces.
Words Split(std::string_view text, char separator) {
    Words pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        // Takes the separator along with the piece. The last piece has none after it, and removing
        // one more character would overrun the text.
        text.remove_prefix(piece.size() + (piece.size() < text.size() ? 1 : 0));
    }
    return pieces;
}

float ParseNumber(std::string_view text) {
    float number = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text, so "12x" is refused rather than read as 12.
    if (error != std::errc() || stop != end) Reject(text, "a number");
    return number;
}

float ParsePositive(std::string_view text) {
    const float number = ParseNumber(text);
    if (number <= 0.0f) Reject(text, "above zero");
    return number;
}

float ParseDecibels(std::string_view text) {
    if (!text.ends_with("dB")) Reject(text, "a level in dB");
    return ParseNumber(text.substr(0, text.size() - 2));
}

/// Hertz ("440") or a note ("A4", "F#5").
float ParsePitch(std::string_view text) {
    // The position of a letter is its distance from C in semitones, with '_' for the black keys: C
    // is 0, F is 5, A is 9.
    constexpr std::string_view keys = "C_D_EF_G_A_B";
    const std::size_t key = text.size() > 1 ? keys.find(text[0]) : keys.npos;
    if (key == keys.npos) return ParsePositive(text);

    const bool sharp = text[1] == '#';
    // "F#5" gives 5 + 1 - 9 = -3, and 440 * 2^(1 - 3/12) is about 740 Hz.
    const float semitonesAboveA = static_cast<float>(key) + (sharp ? 1.0f : 0.0f) - 9.0f;
    const float octave = ParseNumber(text.substr(sharp ? 2 : 1));
    return 440.0f * std::exp2(octave - 4.0f + semitonesAboveA / 12.0f);
}

Note ParseNote(std::string_view text, float seconds) {
    const std::size_t arrow = text.find('>');
    const float pitch = ParsePitch(text.substr(0, arrow));
    // "A4>A3" gives the pitches 440 and 220. Without an arrow both are the same.
    return {pitch, arrow == text.npos ? pitch : ParsePitch(text.substr(arrow + 1)), seconds};
}

void ApplyOption(Layer& layer, std::string_view word) {
    constexpr std::pair<std::string_view, float Layer::*> options[] = {
        {"@", &Layer::start},    {"step=", &Layer::step},       {"in=", &Layer::attack},
        {"hold=", &Layer::hold}, {"flutter=", &Layer::flutter},
    };
    for (const auto& [prefix, field] : options) {
        if (!word.starts_with(prefix)) continue;
        // An explicit zero is refused, so an option that should keep its default is left out.
        layer.*field = ParsePositive(word.substr(prefix.size()));
        return;
    }
    // A word without a known prefix must be a level such as "-6dB", so a misspelt option is
    // reported as a bad level.
    layer.level = ParseDecibels(word);
}

Layer ParseLayer(const Words& words) {
    Layer layer;
    // ParseRow skips empty cells, so there is at least one word.
    layer.voice = FindVoice(words[0]);
    if (!layer.voice) Reject(words[0], "a voice");
    if (words.size() < 3) Reject(words[0], "followed by a pitch and a length");

    const float seconds = ParsePositive(words[2]);
    for (std::string_view note : Split(words[1], ',')) layer.notes.push_back(ParseNote(note, seconds));
    for (std::size_t i = 3; i < words.size(); ++i) ApplyOption(layer, words[i]);
    // RenderEffect's envelope divides by the time left after attack and hold, which this keeps
    // above zero.
    if (layer.attack + layer.hold >= seconds) Reject(words[2], "longer than attack and hold");
    return layer;
}

Recipe ParseRow(std::string_view row) {
    Recipe recipe;
    recipe.name = row.substr(0, row.find(' '));
    for (std::string_view cell : Split(row.substr(recipe.name.size()), '|')) {
        const Words words = Split(cell, ' ');
        if (words.empty()) continue;
        // With the wrong number of words, "drive" and "room" are taken for layers.
        if (words[0] == "drive" && words.size() == 2) {
            recipe.drive = ParsePositive(words[1]);
        } else if (words[0] == "room" && words.size() == 3) {
            recipe.roomSeconds = ParsePositive(words[1]);
            recipe.roomLevel = ParseDecibels(words[2]);
        } else {
            recipe.layers.push_back(ParseLayer(words));
        }
    }
    // A row that begins with a space has an empty name and cannot pass.
    if (recipe.name.empty() || recipe.layers.empty()) Reject(row, "a name followed by layers");
    return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");

    std::vector<Recipe> recipes;
    std::string row;
    // Skipped rows count too, so that the number in a message matches the file.
    for (int line = 1; std::getline(file, row); ++line) {
        if (row.empty() || row.starts_with('#')) continue;
        try {
            recipes.push_back(ParseRow(row));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path + ":" + std::to_string(line) + ": " + error.what());
        }
    }
    return recipes;
}

}  // namespace synth
