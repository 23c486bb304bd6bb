/*
 * Measures how long mixing one audio buffer takes, for several buffer lengths. The benchmark
 * thread keeps all voices playing for four seconds, while SDL_mixer calls the two hooks of `Mixer`
 * for each buffer. The music hook starts the clock and the post-mix hook stops it, so a sample
 * also covers the voices mixed in between. The samples are read only after the hooks are removed
 * and the device is closed, when no callback can still add to them.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/audio/limiter.hpp"
#include "engine/audio/music_stream.hpp"
#include "engine/os/platform.hpp"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int sampleRate = 44100, channels = 2, voices = 64;

/// What the mixer's thread does for one buffer, timed from the music, which it mixes first, to the limiter, last.
struct Mixer {
    MusicStream music{sampleRate, channels};
    Limiter limiter{sampleRate, channels};
    Clock::time_point started;
    std::vector<double> microseconds;

    // The device is opened for 32-bit floats, so 128 stereo frames arrive as 1024 bytes and become
    // 256 samples.
    static std::span<float> Samples(Uint8* mix, int bytes) {
        return {reinterpret_cast<float*>(mix), static_cast<std::size_t>(bytes) / sizeof(float)};
    }
    static void AddMusic(void* self, Uint8* mix, int bytes) {
        static_cast<Mixer*>(self)->started = Clock::now();
        static_cast<Mixer*>(self)->music.Mix(Samples(mix, bytes));
    }
    static void Limit(void* self, Uint8* mix, int bytes) {
        auto& mixer = *static_cast<Mixer*>(self);
        mixer.limiter.Process(Samples(mix, bytes));
        mixer.microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - mixer.started).count());
    }
};

/// The heaviest fight that the mixer can play: every voice busy with the game's effects, over a piece of music. On
/// SDL's "disk" driver, the software path. A buffer whose mixing outlasts its own length would leave a gap.
void MixOfEveryVoice(benchmark::State& state) {
    // SDL reads these when the audio subsystem starts, so they have to be set before `SDL_Init`.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    const auto frames = static_cast<int>(state.range(0));
    const std::filesystem::path assets = Platform::AssetFolder();
    for (auto _ : state) {
        SDL_Init(SDL_INIT_AUDIO);
        // With 0 for the allowed changes, SDL converts whatever the device wants, and the hooks
        // can rely on float samples.
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channels, frames, nullptr, 0) != 0) {
            state.SkipWithError("no audio device");
            return;
        }
        Mix_AllocateChannels(voices);
        std::vector<Mix_Chunk*> effects;
        for (const auto& file : std::filesystem::directory_iterator(assets / "sounds")) {
            effects.push_back(Mix_LoadWAV(file.path().c_str()));
        }
        Mixer mixer;
        mixer.music.Play(assets / "music/Inkfall.ogg", 20.f);
        Mix_HookMusic(Mixer::AddMusic, &mixer);
        Mix_SetPostMix(Mixer::Limit, &mixer);
        std::size_t next = 0;
        // At real-time pace, four seconds give about 1378 buffers of 128 frames, but only 172 of
        // 1024.
        for (const Clock::time_point end = Clock::now() + std::chrono::seconds(4); Clock::now() < end; SDL_Delay(1)) {
            for (int voice = 0; voice < voices; ++voice) {
                // A voice that has fallen silent gets the next effect at once. `next` runs on
                // across voices and rounds, so all effects take their turn.
                if (!Mix_Playing(voice)) Mix_PlayChannel(voice, effects[next++ % effects.size()], 0);
            }
        }
        Mix_HookMusic(nullptr, nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        for (Mix_Chunk* effect : effects) Mix_FreeChunk(effect);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);

        // The time that a buffer lasts when played: 128 frames are about 2902 µs, 1024 about 23220
        // µs.
        const double length = 1e6 * frames / sampleRate;
        std::ranges::sort(mixer.microseconds);
        state.counters["buffer_us"] = length;
        state.counters["median_us"] = mixer.microseconds[mixer.microseconds.size() / 2];
        state.counters["worst_us"] = mixer.microseconds.back();
        state.counters["late"] = static_cast<double>(
            std::ranges::count_if(mixer.microseconds, [&](double microseconds) { return microseconds > length; }));
    }
}
BENCHMARK(MixOfEveryVoice)->Arg(128)->Arg(256)->Arg(512)->Arg(1024)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace engine
