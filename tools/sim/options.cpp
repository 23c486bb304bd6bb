/*
 * Reads the command line into an Options, starting from the defaults of the struct. Parse looks
 * each word up in a table of readers, which check the value and store it. Whatever does not fit
 * ends in Refuse, whose exception names the word and what was expected.
 */
#include "sim/options.hpp"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace sim {
namespace {

using Word = std::string_view;

// Never returns, which lets IndexIn end with a call to it and no value.
[[noreturn]] void Refuse(Word word, Word expected) {
    throw std::invalid_argument("\"" + std::string(word) + "\" is not " + std::string(expected));
}

// Both limits are allowed. The whole word must be used up, so "60fps" is refused although it
// begins with a number, and so is an empty word.
template <class T>
T Number(Word word, T least, T most) {
    T number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || number < least || number > most) {
        Refuse(word, "a number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return number;
}

// Parse casts this position to an enum for the pilot and the device, so the order of the choices
// matters there.
std::size_t IndexIn(const std::vector<Word>& choices, Word word) {
    const auto found = std::ranges::find(choices, word);
    if (found != choices.end()) return static_cast<std::size_t>(found - choices.begin());

    std::string expected = "one of";
    for (Word choice : choices) expected += " " + std::string(choice);
    Refuse(word, expected);
}

Word OneOf(const std::vector<Word>& choices, Word word) { return choices[IndexIn(choices, word)]; }

// "1280x720" splits at index 4 into 1280 and 720. In "1280x720x2" the second part is "720x2",
// which Number refuses.
Options::Size ParseSize(Word word) {
    const std::size_t cross = word.find('x');
    if (cross == Word::npos) Refuse(word, "a size like 1280x720");
    return {Number(word.substr(0, cross), 16, 8192), Number(word.substr(cross + 1), 16, 8192)};
}

}  // namespace

Options Options::Parse(std::span<const Word> words) {
    const std::vector<Word> weapons = {"LASERSCHWERT", "SCYTHE",      "SHURIKEN",    "SPEAR",
                                       "RAPIER",       "FAUSTGOTTES", "FLAMETHROWER"};
    Options o;
    // The readers write to o by reference, so they are of use only within this call.
    const std::map<Word, std::function<void(Word)>> readers = {
        {"--seed", [&](Word w) { o.seed = Number<std::uint64_t>(w, 0, UINT64_MAX); }},
        {"--character",
         [&](Word w) {
             o.character = OneOf({"Vessamine", "Orion", "Phoenix"}, w);
         }},
        {"--weapon", [&](Word w) { o.weapon = OneOf(weapons, w); }},
        {"--difficulty",
         [&](Word w) {
             o.difficulty = OneOf({"Easy", "Medium", "Hard"}, w);
         }},
        {"--pilot",
         [&](Word w) {
             // The words must stand in the order of PilotKind: "idle" is at 1 and becomes
             // PilotKind::Idle.
             o.pilot = PilotKind(IndexIn({"play", "idle", "monkey"}, w));
         }},
        {"--device",
         [&](Word w) {
             // In the order of DeviceChoice, for the same reason.
             o.device = DeviceChoice(IndexIn({"keyboard", "gamepad", "touch"}, w));
         }},
        {"--fps", [&](Word w) { o.fps = Number(w, 10, 1000); }},
        {"--seconds", [&](Word w) { o.seconds = Number(w, 1, 1000000); }},
        {"--sample", [&](Word w) { o.sample = Number(w, 1, 1000000); }},
        {"--render", [&](Word w) { o.render = ParseSize(w); }},
        {"--shots", [&](Word w) { o.shots = w; }},
        {"--data", [&](Word w) { o.data = w; }},
        {"--server", [&](Word w) { o.server = w; }},
    };

    for (std::size_t i = 0; i < words.size(); ++i) {
        // The one option without a value, so it is dealt with before the table.
        if (words[i] == "--stress") {
            o.stress = true;
            continue;
        }
        const auto reader = readers.find(words[i]);
        if (reader == readers.end()) Refuse(words[i], "an option");
        // Steps on to the value, and the loop then steps past it. For "--fps 30" the reader gets
        // the word at 1 and the loop goes on at 2. An option given twice keeps its last value.
        if (++i == words.size()) Refuse(words[i - 1], "followed by a value");
        reader->second(words[i]);
    }
    // Checked after the loop, because the two may come in either order.
    if (!o.shots.empty() && !o.render) throw std::invalid_argument("--shots needs --render");
    return o;
}

// The defaults in brackets are plain text. Whoever changes one in the struct must change it here
// too.
std::string_view Options::Usage() {
    return R"(valmora-sim plays Defend Valmora through injected input, and reports in one line of JSON.

  --seed N             the same seed gives the same run (1)
  --character NAME     Vessamine, Orion or Phoenix
  --weapon KIND        SHURIKEN, LASERSCHWERT, SCYTHE, SPEAR, RAPIER, FAUSTGOTTES or FLAMETHROWER
  --difficulty NAME    Easy, Medium or Hard
  --pilot KIND         play: a fair player; idle: only works the menus; monkey: presses anything
  --device KIND        keyboard (with the mouse), gamepad, or touch (as on a phone)
  --fps N              frames per second of play (60)
  --seconds N          stop after so much play, menus included (3600)
  --stress             the endless mode at its enemy cap, with an unkillable hero who has everything
  --sample N           note memory and objects every N seconds of play
  --render WxH         draw every frame, off screen
  --shots DIR          with --render: save a picture of each screen and wave
  --data DIR           the data folder (a temporary one with all weapons unlocked)
  --server ADDRESS     send scores and events to a valmora-server, and wait up to a minute for its answers at the end
)";
}

}  // namespace sim
