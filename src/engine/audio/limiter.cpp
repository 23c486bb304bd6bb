#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Long against the period of the lowest tone, or the gain would follow its wave and distort it.
constexpr float releaseSeconds = 0.3f;

}  // namespace

Limiter::Limiter(int sampleRate, int channelCount)
    : channels(static_cast<std::size_t>(channelCount)),
      decay(std::exp(-1.f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> samples) {
    for (; samples.size() >= channels; samples = samples.subspan(channels)) {
        const std::span<float> frame = samples.first(channels);
        envelope = std::max(envelope * decay, ceiling);
        for (const float sample : frame) envelope = std::max(envelope, std::abs(sample));
        for (float& sample : frame) sample *= ceiling / envelope;
    }
}

}  // namespace engine
