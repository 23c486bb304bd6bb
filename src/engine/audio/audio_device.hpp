/// The loudspeakers: many short effects at once, and one streamed piece of music.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/limiter.hpp"
#include "engine/audio/music_stream.hpp"
#include "engine/os/sdl_subsystem.hpp"

struct Mix_Chunk;

namespace engine {

class AudioClip;

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    /// False on a machine without sound. Nothing else may be called then.
    bool IsOpen() const { return open; }

    /// Decodes an effect ahead of its first use. Throws `FileError` when it is broken.
    void Load(const AudioClip& effect);
    /// Dropped when every voice is busy.
    void PlayEffect(const AudioClip& effect, float volume);

    /// Replaces the music that was playing, once that has faded out.
    void PlayMusic(const AudioClip& clip, float fromSecond);
    void StopMusic();
    void PauseMusic(bool paused);
    void SetMusicVolume(float volume);
    bool MusicHasEnded();

private:
    SdlSubsystem audio;
    bool open = false;
    /// Belongs to the mixer's thread while the device is open.
    Limiter limiter;
    std::unordered_map<const AudioClip*, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> effects;
    /// Belongs to the mixer's thread but for its own locked calls.
    MusicStream music;
};

}  // namespace engine
