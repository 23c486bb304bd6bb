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
constexpr int bufferSamples = 1024;
constexpr int voices = 64;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

void Limit(void* limiter, Uint8* mix, int byteCount) {
    const std::size_t sampleCount = static_cast<std::size_t>(byteCount) / sizeof(float);
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(mix), sampleCount});
}

[[noreturn]] void Fail(const AudioClip& clip) {
    throw FileError("Cannot play " + clip.File().string() + ": " + Mix_GetError());
}

}  // namespace

struct AudioDevice::Music {
    explicit Music(const AudioClip& clip) : stream(Mix_LoadMUS(clip.File().c_str()), Mix_FreeMusic) {}

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream;
};

AudioDevice::AudioDevice() : audio(SDL_INIT_AUDIO), limiter(sampleRate, channels) {
    const MutedErrorOutput muted;
    // Whole-number samples would clip while they are added up, before the limiter sees them.
    open = audio.IsRunning() && Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channels, bufferSamples, nullptr, 0) == 0;
    if (!open) return;
    Mix_AllocateChannels(voices);
    Mix_SetPostMix(Limit, &limiter);
}

AudioDevice::~AudioDevice() {
    music.reset();
    effects.clear();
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
    Load(effect);
    const int voice = Mix_GroupAvailable(-1);
    if (voice < 0) return;
    // The volume comes first: the mixer's thread may take the first samples at once.
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, effects.at(&effect).get(), 0);
}

void AudioDevice::PlayMusic(const AudioClip& clip, float fromSecond) {
    music = std::make_unique<Music>(clip);
    if (!music->stream || Mix_FadeInMusicPos(music->stream.get(), 0, 0, fromSecond) != 0) Fail(clip);
    Mix_ResumeMusic();
}

void AudioDevice::StopMusic() { music.reset(); }
void AudioDevice::PauseMusic(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
void AudioDevice::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }
bool AudioDevice::MusicHasEnded() const { return Mix_PlayingMusic() == 0; }

}  // namespace engine
