#include "effect.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "room.hpp"

namespace synth {
namespace {

constexpr float peakLevel = -2.0f;        // dB
constexpr float inaudibleLevel = -52.0f;  // dB below the peak
constexpr float fadeOutSeconds = 0.012f;

/// Rises, holds, and dies away to exactly zero at the note's end.
float Envelope(const Layer& layer, float time, float seconds) {
    if (time < layer.attack) return Ease(time / layer.attack);
    const float decayStart = layer.attack + layer.hold;
    const float decay = std::max(0.0f, (time - decayStart) / (seconds - decayStart));
    return std::exp(-2.5f * decay) * (1.0f - decay);
}

float Flutter(const Layer& layer, float time) { return 0.6f + 0.4f * std::cos(tau * layer.flutter * time); }

/// The layer is normalised before its level applies, so that a level means the same for every voice.
void AddLayer(Signal& mix, const Layer& layer, Dice& dice) {
    Signal played;
    float start = 0.0f;
    for (const Note& note : layer.notes) {
        Signal signal = layer.voice(note, dice);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            signal[i] *= Envelope(layer, SecondsAt(i), note.seconds) * Flutter(layer, SecondsAt(i));
        }
        Mix(played, signal, 1.0f, SampleCount(start));
        start += layer.step;
    }
    if (const float peak = Peak(played); peak > 0.0f) {
        Mix(mix, played, FromDecibels(layer.level) / peak, SampleCount(layer.start));
    }
}

void Saturate(Signal& signal, float drive) {
    Scale(signal, drive / Peak(signal));
    for (float& sample : signal) sample = std::tanh(sample);
}

/// The game counts a sound as playing until its clip ends, so a silent tail would mute the next hits for nothing.
void Finish(Stereo& clip) {
    const float gain = FromDecibels(peakLevel) / std::max(Peak(clip[0]), Peak(clip[1]));
    const float inaudible = FromDecibels(peakLevel + inaudibleLevel) / gain;
    std::size_t length = clip[0].size();
    while (length > 0 && std::abs(clip[0][length - 1]) < inaudible) --length;

    for (Signal& channel : clip) {
        channel.resize(length);
        Scale(channel, gain);
        FadeOut(channel, fadeOutSeconds);
    }
}

/// When the recipe's last note begins. A clip that ends before it has lost a layer.
float LastNoteStart(const Recipe& recipe) {
    float last = 0.0f;
    for (const Layer& layer : recipe.layers) {
        last = std::max(last, layer.start + layer.step * static_cast<float>(layer.notes.size() - 1));
    }
    return last;
}

}  // namespace

Stereo RenderEffect(const Recipe& recipe) {
    // Seeded by the name: siblings get different noise, and editing one row changes no other clip.
    std::seed_seq seed(recipe.name.begin(), recipe.name.end());
    Dice dice(seed);

    Signal dry;
    for (const Layer& layer : recipe.layers) AddLayer(dry, layer, dice);
    if (recipe.drive > 0.0f) Saturate(dry, recipe.drive);
    RemoveRumble(dry);
    if (Peak(dry) == 0.0f) throw std::runtime_error("it is silent");

    Stereo clip{dry, dry};
    if (recipe.roomSeconds > 0.0f) {
        const Stereo echoes = Reverberate(dry, recipe.roomSeconds);
        for (std::size_t side : {0u, 1u}) Mix(clip[side], echoes[side], FromDecibels(recipe.roomLevel));
    }
    Finish(clip);
    if (const float seconds = SecondsAt(clip[0].size()); seconds <= LastNoteStart(recipe)) {
        throw std::runtime_error("it ends after " + std::to_string(seconds) + " s, before its last note starts at " +
                                 std::to_string(LastNoteStart(recipe)) + " s");
    }
    return clip;
}

}  // namespace synth
