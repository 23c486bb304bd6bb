/*
 * Measures and edits signals in place, sample by sample; only Mix can change a signal's length.
 */
#include "signal.hpp"

#include <algorithm>

namespace synth {

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void FadeOut(Signal& signal, float seconds) {
    const std::size_t length = std::min(signal.size(), SampleCount(seconds));
    // Runs backwards from the last sample, which becomes exactly zero. Zero seconds gives no
    // rounds, so nothing is divided by zero.
    for (std::size_t i = 0; i < length; ++i) signal[signal.size() - 1 - i] *= Ease(SecondsAt(i) / seconds);
}

void RemoveRumble(Signal& signal) {
    constexpr float lowestFrequency = 38.0f;  // Hz
    Filter filter(lowestFrequency, 0.7f);
    for (float& sample : signal) sample = filter(sample).high;
}

void Mix(Signal& target, const Signal& source, float gain, std::size_t start) {
    // The larger size wins, so a short source never truncates the target: 50 samples from 80 on
    // grow 100 to 130, the new ones starting at zero.
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += gain * source[i];
}

}  // namespace synth
