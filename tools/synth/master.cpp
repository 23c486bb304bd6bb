#include "master.hpp"

#include <algorithm>

#include "meter/meter.hpp"

namespace synth {
namespace {

constexpr double targetLoudness = -19.0;  // LUFS; low enough to leave room for a fight on top
constexpr float ceilingLevel = -8.0f;     // dB
constexpr float inaudibleLevel = -58.0f;  // dB
constexpr float fadeOutSeconds = 0.5f;

std::vector<float> Interleaved(const Stereo& piece) {
    std::vector<float> frames(2 * piece[0].size());
    for (std::size_t i = 0; i < piece[0].size(); ++i) {
        frames[2 * i] = piece[0][i];
        frames[2 * i + 1] = piece[1][i];
    }
    return frames;
}

/// The sound font's instruments do not sit evenly: some lean a piece to one side by a decibel.
void Centre(Stereo& piece) {
    const auto lean = static_cast<float>(meter::Balance(Interleaved(piece)));
    Scale(piece[0], FromDecibels(-lean / 2.0f));
    Scale(piece[1], FromDecibels(lean / 2.0f));
}

float LevelAt(const Stereo& piece, std::size_t i) { return std::max(std::abs(piece[0][i]), std::abs(piece[1][i])); }

/// Turns the piece down around each peak: quickly before it, slowly after it.
void Limit(Stereo& piece) {
    constexpr float attackStep = 1.0f / (0.01f * sampleRate);
    constexpr float releaseStep = 1.0f / (0.3f * sampleRate);
    const float ceiling = FromDecibels(ceilingLevel);

    Signal gains(piece[0].size());
    float gain = 1.0f;
    for (std::size_t i = gains.size(); i-- > 0;) {
        gain = std::min(gain + attackStep, ceiling / std::max(ceiling, LevelAt(piece, i)));
        gains[i] = gain;
    }
    for (std::size_t i = 0; i < gains.size(); ++i) {
        gain = std::min(gain + releaseStep, gains[i]);
        for (Signal& channel : piece) channel[i] *= gain;
    }
}

void TrimTail(Stereo& piece) {
    std::size_t length = piece[0].size();
    while (length > 0 && LevelAt(piece, length - 1) < FromDecibels(inaudibleLevel)) --length;
    for (Signal& channel : piece) {
        channel.resize(length);
        FadeOut(channel, fadeOutSeconds);
    }
}

}  // namespace

void Master(Stereo& piece) {
    for (Signal& channel : piece) RemoveRumble(channel);
    Centre(piece);
    const double loudness = meter::IntegratedLoudness(Interleaved(piece));
    for (Signal& channel : piece) Scale(channel, FromDecibels(static_cast<float>(targetLoudness - loudness)));
    Limit(piece);
    TrimTail(piece);
}

}  // namespace synth
