/*
 * Connects the game to SDL's mixer. For each buffer the mixer's thread first calls the music hook,
 * then adds the playing effects, and lastly runs the limiter over the sum. Effects are decoded
 * whole and kept by the address of their clip, while music calls pass straight to the stream.
 */
#include "engine/audio/audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/maths.hpp"
#include "engine/os/files.hpp"
#include "engine/os/muted_error_output.hpp"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
// 5.8 ms: the smallest buffer that mixes every voice and the music on time (bench/audio_bench.cpp).
constexpr int bufferSamples = 256;
constexpr int voices = 64;

// Half volume becomes 64 of the mixer's 128 steps; values outside 0 to 1 are clamped.
int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

// The mixer counts bytes: 256 stereo frames are 2048 bytes, or 512 floats.
std::span<float> Samples(Uint8* mix, int byteCount) {
    return {reinterpret_cast<float*>(mix), static_cast<std::size_t>(byteCount) / sizeof(float)};
}

void Limit(void* limiter, Uint8* mix, int byteCount) {
    static_cast<Limiter*>(limiter)->Process(Samples(mix, byteCount));
}

void AddMusic(void* music, Uint8* mix, int byteCount) {
    static_cast<MusicStream*>(music)->Mix(Samples(mix, byteCount));
}

[[noreturn]] void Fail(const AudioClip& clip) {
    throw FileError("Cannot play " + clip.File().string() + ": " + Mix_GetError());
}

}  // namespace

// Limiter and stream get the same rate and channels as the device. The final 0 allows no other
// format, so SDL converts for the hardware and the hooks can rely on floats.
AudioDevice::AudioDevice() : audio(SDL_INIT_AUDIO), limiter(sampleRate, channels), music(sampleRate, channels) {
    const MutedErrorOutput muted;
    // Whole-number samples would clip while they are added up, before the limiter sees them.
    open = audio.IsRunning() && Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channels, bufferSamples, nullptr, 0) == 0;
    if (!open) return;
    Mix_AllocateChannels(voices);
    Mix_HookMusic(AddMusic, &music);
    Mix_SetPostMix(Limit, &limiter);
}

AudioDevice::~AudioDevice() {
    // The samples must go while the mixer is still open; left to the member's own destructor, they
    // would be freed after it has closed.
    effects.clear();
    // The hooks point at members, so they are detached before those are destroyed.
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    if (open) Mix_CloseAudio();
    Mix_Quit();
}

void AudioDevice::Load(const AudioClip& effect) {
    if (effects.contains(&effect)) return;
    Mix_Chunk* samples = Mix_LoadWAV(effect.File().c_str());
    if (!samples) Fail(effect);
    effects.try_emplace(&effect, samples, Mix_FreeChunk);
}

void AudioDevice::PlayEffect(const AudioClip& effect, float volume) {
    // Costs a lookup for a known effect, but a file read and a decode for one not loaded ahead.
    Load(effect);
    const int voice = Mix_GroupAvailable(-1);
    if (voice < 0) return;
    // The volume comes first: the mixer's thread may take the first samples at once.
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, effects.at(&effect).get(), 0);
}

void AudioDevice::PlayMusic(const AudioClip& clip, float fromSecond) { music.Play(clip.File(), fromSecond); }
void AudioDevice::StopMusic() { music.Stop(); }
void AudioDevice::PauseMusic(bool paused) { music.Pause(paused); }
void AudioDevice::SetMusicVolume(float volume) { music.SetVolume(volume); }
bool AudioDevice::MusicHasEnded() { return music.HasEnded(); }

}  // namespace engine
