/*
 * Has sox turn a file into interleaved stereo floats, then measures them with libebur128 and a
 * plain mean. Decode makes the samples that the other functions take. Each loudness figure comes
 * from a state opened for it alone, fed and then read once or step by step, so no measurement
 * colours another. The sample rate and the two channels are fixed here and must agree with the sox
 * command.
 */
#include "meter.hpp"

#include <ebur128.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace meter {
namespace {

constexpr unsigned long sampleRate = 44100;
constexpr std::size_t momentaryStep = sampleRate / 10;  // frames between two readings of the momentary loudness

using State = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

State Open(unsigned int channels, int mode) {
    // ebur128_destroy wants the address of a pointer, so the deleter hands it that of its own
    // parameter.
    State state(ebur128_init(channels, sampleRate, mode), [](ebur128_state* open) { ebur128_destroy(&open); });
    if (!state) throw std::runtime_error("the loudness meter cannot start");
    return state;
}

void Feed(ebur128_state& state, const float* frames, std::size_t count) {
    if (count > 0 && ebur128_add_frames_float(&state, frames, count) != EBUR128_SUCCESS) {
        throw std::runtime_error("the loudness meter refuses the samples");
    }
}

// Without a block above the gate the library gives minus infinity, so a caller has to test the
// result before printing it.
double Global(ebur128_state& state) {
    double loudness = 0.0;
    ebur128_loudness_global(&state, &loudness);
    return loudness;
}

/// One channel heard alone, as if it were the centre of a mono piece.
double ChannelLoudness(Frames frames, std::size_t channel) {
    std::vector<float> mono(frames.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = frames[2 * i + channel];
    const State state = Open(1, EBUR128_MODE_I);
    Feed(*state, mono.data(), mono.size());
    return Global(*state);
}

}  // namespace

std::vector<float> Decode(const std::filesystem::path& file) {
    std::string quoted;
    // Within single quotes the shell reads all but the quote itself literally, so a quote closes
    // the string, adds an escaped one and opens it again: it's becomes it'\''s.
    for (const char c : file.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    const std::string command = "sox '" + quoted + "' -t f32 -c 2 -r 44100 -";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<float> samples;
    if (!pipe) return samples;
    float block[4096];
    while (const std::size_t count = std::fread(block, sizeof(float), std::size(block), pipe.get())) {
        samples.insert(samples.end(), block, block + count);
    }
    return samples;
}

double IntegratedLoudness(Frames frames) {
    const State state = Open(2, EBUR128_MODE_I);
    Feed(*state, frames.data(), frames.size() / 2);
    return Global(*state);
}

// One silent channel makes this infinite, and two make it NaN.
double Balance(Frames frames) { return ChannelLoudness(frames, 0) - ChannelLoudness(frames, 1); }

double MaximumMomentaryLoudness(Frames frames) {
    std::vector<float> padded(frames.begin(), frames.end());
    padded.resize(padded.size() + 2 * 4 * momentaryStep);  // so that the last window holds the end
    const State state = Open(2, EBUR128_MODE_M);
    double loudest = -HUGE_VAL;
    // A reading every 4410 frames, or 100 ms. The rest that is too short for a step lies in the
    // padding, so no sound is lost.
    for (std::size_t start = 0; start + 2 * momentaryStep <= padded.size(); start += 2 * momentaryStep) {
        Feed(*state, padded.data() + start, momentaryStep);
        double loudness = -HUGE_VAL;
        ebur128_loudness_momentary(state.get(), &loudness);
        loudest = std::max(loudest, loudness);
    }
    return loudest;
}

// Needs at least one frame, since the count divides the sums.
std::array<double, 2> DcOffset(Frames frames) {
    std::array<double, 2> sums{};
    for (std::size_t i = 0; i < frames.size(); ++i) sums[i % 2] += frames[i];
    const auto count = static_cast<double>(frames.size() / 2);
    return {sums[0] / count, sums[1] / count};
}

}  // namespace meter
