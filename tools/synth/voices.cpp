#include "voices.hpp"

#include <algorithm>
#include <utility>

namespace synth {
namespace {

float Unit(Dice& dice) { return static_cast<float>(dice()) / static_cast<float>(Dice::max()); }
float White(Dice& dice) { return 2.0f * Unit(dice) - 1.0f; }

/// Calls `sample(pitch, progress)` for every sample of the note. The pitch glides fast at first and then settles, as
/// that of a drum skin does.
Signal Play(const Note& note, auto sample) {
    Signal signal(SampleCount(note.seconds));
    const float interval = std::log(note.pitch / note.endPitch);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float progress = SecondsAt(i) / note.seconds;
        const float left = 1.0f - progress;
        signal[i] = sample(note.endPitch * std::exp(interval * left * left * left), progress);
    }
    return signal;
}

struct Oscillator {
    float phase = 0.0f;  ///< In turns.

    float Sine(float frequency, float phaseShift = 0.0f) { return std::sin(tau * Advance(frequency) + phaseShift); }

    /// The jump is rounded over two samples, which keeps aliasing out of earshot.
    float Saw(float frequency) {
        const float ramp = 2.0f * Advance(frequency) - 1.0f;
        const float nearness = std::max(0.0f, 1.0f - std::min(phase, 1.0f - phase) * sampleRate / frequency);
        return ramp - std::copysign(nearness * nearness, ramp);
    }

    float Advance(float frequency) {
        phase += frequency / sampleRate;
        return phase -= std::floor(phase);
    }
};

/// Three saws that are slightly out of tune with each other.
struct Ensemble {
    Oscillator flat{0.13f}, centre{0.5f}, sharp{0.71f};

    float operator()(float pitch) {
        return centre.Saw(pitch) + 0.6f * (flat.Saw(pitch * 0.994f) + sharp.Saw(pitch * 1.005f));
    }
};

Signal Sine(const Note& note, Dice&) {
    Oscillator tone;
    return Play(note, [&](float pitch, float) { return tone.Sine(pitch); });
}

/// Saturated at first: the overtones let small speakers suggest a bass that they cannot play.
Signal Thump(const Note& note, Dice&) {
    Oscillator tone;
    return Play(note, [&](float pitch, float progress) {
        return std::tanh((tone.Sine(pitch) + 0.25f) * (3.0f - 2.2f * progress)) - 0.2f;
    });
}

Signal Zap(const Note& note, Dice&) {
    Oscillator carrier, modulator;
    return Play(note, [&](float pitch, float progress) {
        return carrier.Sine(pitch, 3.0f * (1.0f - progress) * modulator.Sine(pitch * 1.41f));
    });
}

Signal Horn(const Note& note, Dice&) {
    Ensemble saws;
    Filter bore(note.pitch, 0.9f);
    return Play(note, [&](float pitch, float progress) {
        const float breath = std::min(progress * 12.0f, 1.0f) * (1.0f - progress);
        bore.Tune(pitch * 1.5f + 2400.0f * breath * breath);
        return bore(saws(pitch)).low;
    });
}

Signal Buzz(const Note& note, Dice&) {
    Ensemble saws;
    Filter sweep(note.pitch, 4.0f);
    return Play(note, [&](float pitch, float progress) {
        sweep.Tune(pitch * (18.0f - 14.0f * progress));
        return std::tanh(sweep(saws(pitch)).low);
    });
}

/// The filters are the formants of an open "ah".
Signal Choir(const Note& note, Dice& dice) {
    Ensemble saws;
    Oscillator vibrato{Unit(dice)};
    Filter first(750.0f, 4.0f), second(1150.0f, 6.0f), third(2800.0f, 9.0f);
    return Play(note, [&](float pitch, float) {
        const float source = saws(pitch * (1.0f + 0.005f * vibrato.Sine(5.3f))) + 0.15f * White(dice);
        return first(source).band + 0.6f * second(source).band + 0.25f * third(source).band;
    });
}

/// A rough throat whose mouth closes as the note ends.
Signal Growl(const Note& note, Dice& dice) {
    Oscillator cords;
    Filter jitter(60.0f, 0.7f), first(700.0f, 4.0f), second(1600.0f, 5.0f);
    return Play(note, [&](float pitch, float progress) {
        const float source = cords.Saw(pitch * (1.0f + 3.0f * jitter(White(dice)).low));
        first.Tune(750.0f - 450.0f * progress);
        second.Tune(1700.0f - 1000.0f * progress);
        return first(source).band + 0.6f * second(source).band;
    });
}

/// Two band-passes in a row: one alone would let a hiss through on either side.
Signal NoiseBand(const Note& note, Dice& dice, float resonance) {
    Filter first(note.pitch, resonance), second(note.pitch, resonance);
    return Play(note, [&](float pitch, float) {
        first.Tune(pitch);
        second.Tune(pitch);
        return second(first(White(dice)).band).band / std::sqrt(pitch);
    });
}

Signal Air(const Note& note, Dice& dice) { return NoiseBand(note, dice, 0.7f); }
Signal Swish(const Note& note, Dice& dice) { return NoiseBand(note, dice, 3.0f); }

/// Low noise in gusts, for fire and blasts.
Signal Roar(const Note& note, Dice& dice) {
    Filter body(note.pitch, 0.8f), gusts(35.0f, 0.7f);
    return Play(note, [&](float pitch, float) {
        body.Tune(pitch);
        const float gust = 1.0f + 0.6f * std::tanh(30.0f * gusts(White(dice)).low);
        return std::tanh(body(White(dice)).low * 100.0f / std::sqrt(pitch)) * gust;
    });
}

/// Sparks, splinters and gravel: tiny bursts of noise at random moments.
Signal Crackle(const Note& note, Dice& dice) {
    constexpr float burstsPerSecond = 110.0f;
    Filter colour(note.pitch, 1.6f), soften(9000.0f, 0.7f);
    float burst = 0.7f;
    return Play(note, [&](float pitch, float) {
        burst *= 0.985f;
        if (Unit(dice) < burstsPerSecond / sampleRate) {
            burst = 0.3f + 0.7f * Unit(dice);
            colour.Tune(pitch * std::exp2(0.7f * White(dice)));
        }
        return soften(colour(burst * White(dice)).band).low;
    });
}

/// Liquid ink: a run of bubbles, each of which rises in pitch as it bursts.
Signal Bubbles(const Note& note, Dice& dice) {
    Oscillator tone;
    float age = 1.0f, lifetime = 0.0f, size = 0.0f;
    return Play(note, [&](float pitch, float) {
        if (age >= 1.0f) {
            age = 0.0f;
            lifetime = 0.018f + 0.025f * Unit(dice);
            size = std::exp2(0.45f * White(dice));
        }
        const float swell = std::min(age * 12.0f, 1.0f) * (1.0f - age) * (1.0f - age);
        age += 1.0f / (lifetime * sampleRate);
        return swell * tone.Sine(pitch * size * (0.7f + 0.9f * age));
    });
}

/// One way in which a struck body vibrates.
struct Mode {
    float ratio;  ///< Of the note's pitch.
    float level;
    float damping;  ///< How often it falls to 1/e during the note, on top of the layer's envelope.
};

// Modes a hair apart beat against each other, which makes metal shimmer.
constexpr Mode harp[] = {{1, 1, 0}, {2, 0.55f, 2}, {3, 0.35f, 5}, {4, 0.2f, 8}, {5, 0.14f, 12}, {7, 0.07f, 20}};
constexpr Mode glass[] = {{1, 1, 0}, {1.003f, 0.3f, 0}, {2, 0.16f, 4}, {4.07f, 0.12f, 12}};
constexpr Mode wood[] = {{1, 1, 0}, {1.58f, 0.4f, 4}, {2.57f, 0.5f, 6}, {4.2f, 0.3f, 12}};
constexpr Mode bell[] = {{0.5f, 0.25f, 0}, {1, 1, 0},         {1.004f, 0.4f, 0}, {2, 0.5f, 2},
                         {3.01f, 0.3f, 4}, {4.17f, 0.22f, 7}, {5.43f, 0.12f, 11}};
constexpr Mode steel[] = {{1, 1, 0},        {1.012f, 0.5f, 0}, {1.47f, 0.7f, 1}, {2.09f, 0.6f, 2},
                          {2.76f, 0.5f, 3}, {3.62f, 0.3f, 5},  {5.4f, 0.2f, 8}};
constexpr Mode gong[] = {{1, 1, 0},         {1.014f, 0.5f, 0}, {1.51f, 0.6f, 0},  {2.01f, 0.8f, 0},  {2.44f, 0.6f, 1},
                         {2.98f, 0.7f, 1},  {3.02f, 0.4f, 1},  {3.73f, 0.5f, 1},  {4.61f, 0.45f, 2}, {5.37f, 0.4f, 2},
                         {6.83f, 0.35f, 2}, {8.11f, 0.3f, 3},  {10.4f, 0.22f, 4}, {13.3f, 0.15f, 5}, {17.9f, 0.1f, 7}};

template <const auto& modes>
Signal Strike(const Note& note, Dice& dice) {
    constexpr float highestMode = 14000.0f;
    Signal body;
    for (const Mode& mode : modes) {
        if (mode.ratio * std::max(note.pitch, note.endPitch) > highestMode) continue;
        Oscillator tone{0.25f * Unit(dice)};
        const auto ring = [&](float pitch, float progress) {
            return tone.Sine(pitch * mode.ratio) * std::exp(-mode.damping * progress);
        };
        Mix(body, Play(note, ring), mode.level);
    }
    return body;
}

constexpr std::pair<std::string_view, Voice> voices[] = {
    {"sine", Sine},           {"thump", Thump},         {"zap", Zap},           {"horn", Horn},
    {"buzz", Buzz},           {"choir", Choir},         {"growl", Growl},       {"air", Air},
    {"swish", Swish},         {"roar", Roar},           {"crackle", Crackle},   {"bubbles", Bubbles},
    {"harp", Strike<harp>},   {"glass", Strike<glass>}, {"wood", Strike<wood>}, {"bell", Strike<bell>},
    {"steel", Strike<steel>}, {"gong", Strike<gong>},
};

}  // namespace

Voice FindVoice(std::string_view name) {
    for (const auto& [voiceName, voice] : voices) {
        if (voiceName == name) return voice;
    }
    return nullptr;
}

}  // namespace synth
