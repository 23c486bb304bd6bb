/// Plays effects, any number at once, or one long clip that can be paused and sought. It runs in real time, and acts
/// the same without an audio device. Only one source's long clip is heard at a time: the one that started last.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    /// Plays at `volumeScale` times this source's volume.
    void PlayOneShot(const AudioClip& effect, float volumeScale = 1.f);

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float volume);

    const AudioClip* Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(const AudioClip* clip);

    /// Plays the clip once, from the beginning or from where `Seek` put a stopped source.
    void Play();
    void Pause();
    void Resume();
    void Stop();

    /// False while paused, and once the clip has ended.
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }

    /// Seconds into the clip.
    float Position() const { return position; }
    void Seek(float seconds);

    void FrameStep() override;
    void DisableStep() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    bool IsHeard() const;
    void StartStream();

    Ref<const AudioClip> clip;
    State state = State::Stopped;
    float position = 0.f;
    float volume = 1.f;
};

}  // namespace engine
