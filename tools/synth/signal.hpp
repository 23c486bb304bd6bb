/// Sampled sound and the few operations that every part of the synthesiser needs.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

constexpr float sampleRate = 44100.0f;
constexpr float tau = 2.0f * std::numbers::pi_v<float>;

using Signal = std::vector<float>;
using Stereo = std::array<Signal, 2>;

inline std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * sampleRate); }
inline float SecondsAt(std::size_t sample) { return static_cast<float>(sample) / sampleRate; }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

/// An S-curve from 0 to 1. A fade of this shape has no corner that could click.
inline float Ease(float x) { return x * x * (3.0f - 2.0f * x); }

float Peak(const Signal& signal);
void Scale(Signal& signal, float gain);
void FadeOut(Signal& signal, float seconds);
/// Takes out what lies below the lowest note that any sound or piece plays, the offset from zero with it: it would
/// only use up headroom.
void RemoveRumble(Signal& signal);

/// Adds `source` to `target` from the sample `start` on. The target grows to fit.
void Mix(Signal& target, const Signal& source, float gain, std::size_t start = 0);

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    Filter(float frequency, float resonance) : damping(1.0f / resonance) { Tune(frequency); }

    void Tune(float frequency) { warped = std::tan(tau / 2.0f * std::fmin(frequency, 18000.0f) / sampleRate); }

    Output operator()(float input) {
        const float high = (input - (damping + warped) * bandState - lowState) / (1.0f + warped * (warped + damping));
        const float band = warped * high + bandState;
        const float low = warped * band + lowState;
        bandState = warped * high + band;
        lowState = warped * band + low;
        return {low, band * damping, high};
    }

private:
    float damping;
    float warped = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

}  // namespace synth
