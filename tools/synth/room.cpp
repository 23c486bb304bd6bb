#include "room.hpp"

namespace synth {
namespace {

// In samples. They are primes, so that no two echoes keep falling together and ring.
constexpr std::array<std::size_t, 3> diffuserDelays = {113, 281, 443};
constexpr std::array<std::size_t, 8> wallDelays = {709, 887, 1093, 1327, 1601, 1889, 2213, 2591};

/// An all-pass filter: it smears a click into a burst and leaves its colour alone.
void Diffuse(Signal& signal, std::size_t delay) {
    constexpr float feedback = 0.6f;
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = signal[i] + feedback * delayed;
        signal[i] = delayed - feedback * line[i % delay];
    }
}

/// A delay line that loses a little level and some treble on every round.
struct Wall {
    Signal line;
    float reflection = 0.0f;
    float echo = 0.0f;
};

}  // namespace

Stereo Reverberate(const Signal& dry, float seconds) {
    Signal input = dry;
    input.resize(dry.size() + SampleCount(seconds));
    Filter thin(180.0f, 0.7f);  // A reverberant bass is only mud.
    for (float& sample : input) sample = thin(sample).high;
    for (std::size_t delay : diffuserDelays) Diffuse(input, delay);

    std::vector<Wall> walls;
    for (std::size_t delay : wallDelays) {
        walls.push_back({Signal(delay), FromDecibels(-60.0f * SecondsAt(delay) / seconds)});
    }

    Stereo echoes{Signal(input.size()), Signal(input.size())};
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sum = 0.0f;
        for (Wall& wall : walls) {
            wall.echo += 0.65f * (wall.reflection * wall.line[i % wall.line.size()] - wall.echo);
            sum += wall.echo;
        }
        // Taking twice the mean from each echo scatters it over all the walls without adding energy.
        const float scattered = 2.0f * sum / static_cast<float>(walls.size());
        for (std::size_t w = 0; w < walls.size(); ++w) {
            Wall& wall = walls[w];
            wall.line[i % wall.line.size()] = wall.echo - scattered + input[i];
            echoes[w % 2][i] += (w % 4 < 2 ? 0.5f : -0.5f) * wall.echo;
        }
    }
    return echoes;
}

}  // namespace synth
