#include "master.hpp"

#include <algorithm>

namespace synth {
namespace {

constexpr float targetLoudness = -21.0f;  // dB; low enough to leave room for a fight on top
constexpr float ceilingLevel = -8.0f;     // dB
constexpr float inaudibleLevel = -58.0f;  // dB
constexpr float fadeOutSeconds = 0.5f;

/// The root mean square, weighted roughly as the ear does: less of the bass and more of the treble.
float Loudness(const Stereo& piece) {
    double energy = 0.0;
    for (const Signal& channel : piece) {
        Filter bass(80.0f, 0.5f), treble(1500.0f, 0.5f);
        for (float sample : channel) {
            const float body = bass(sample).high;
            const float heard = 1.5f * body - 0.5f * treble(body).low;
            energy += static_cast<double>(heard * heard);
        }
    }
    return static_cast<float>(std::sqrt(energy / static_cast<double>(2 * piece[0].size())));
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
    const float gain = FromDecibels(targetLoudness) / Loudness(piece);
    for (Signal& channel : piece) Scale(channel, gain);
    Limit(piece);
    TrimTail(piece);
}

}  // namespace synth
