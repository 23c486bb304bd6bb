/// Keeps a pile-up of sounds from clipping: the volume drops at once as far as a peak needs, and comes back slowly.
#pragma once

#include <span>

namespace engine {

class Limiter {
public:
    static constexpr float ceiling = 0.98f;

    Limiter(int sampleRate, int channelCount);

    /// Samples are interleaved. All channels share one gain, so that nothing wanders between the loudspeakers.
    void Process(std::span<float> samples);

private:
    std::size_t channels;
    /// What is left of `envelope` after one sample.
    float decay;
    /// The recent peak, and never less than the ceiling.
    float envelope = ceiling;
};

}  // namespace engine
