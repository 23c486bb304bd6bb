/// The one place that makes sound: effects that never pile up, and an endless random playlist. It outlives scenes.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/input/input_action.hpp"
#include "game/prelude.hpp"
#include "game/services/sound.hpp"

namespace game {

/// One row of the effect table. Several rows may name the same sound; all of them play.
struct SoundEffect {
    Ref<const AudioClip> clip;
    Sound sound = Sound::Gong;
    float volume = 1.f;
};

class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    /// At most three copies of a sound at a time: at full, half and a third of the volume.
    void Play(Sound sound, float volumeScale = 1.f);
    /// Neither capped nor counted.
    void PlayWithoutDamping(Sound sound);
    void UpdateVolume(float musicVolume, float soundEffectVolume);

    void PlayRandomMusic();
    /// The playlist takes this for the end of a piece, and goes on in the next frame.
    void StopMusic() { musicSource->Stop(); }

    std::vector<SoundEffect> soundEffects;
    Ref<InputAction> nextSong, restartSong, pauseUnpauseSong;

private:
    void CreateStep() override;
    void EnableStep() override;
    void FrameStep() override;
    void DisableStep() override;

    void PlayMenuMusic();
    void PlayMusic(const AudioClip& clip);
    void RestartSong();
    void PauseUnpauseSong();
    Routine RemoveWhenFinished(Sound sound, float duration);
    int& CopiesOf(Sound sound) { return playingSounds[static_cast<std::size_t>(sound)]; }

    std::array<int, soundCount> playingSounds{};
    std::vector<Ref<const AudioClip>> musicClips;
    Ref<AudioSource> musicSource, soundEffectSource;
    bool warnedOfMissingMusic = false;
};

}  // namespace game
