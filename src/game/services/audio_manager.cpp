/*
 * Plays music through one source and effects through another. Creation loads the clips and starts
 * a piece, and the frame step draws the next one when it ends. Effects are counted for each sound,
 * and a routine gives each place back after the length of the clip.
 */
#include "game/services/audio_manager.hpp"

#include "game/services/persistent_data.hpp"

namespace game {
namespace {

constexpr int maxCopies = 3;

}  // namespace

void AudioManager::CreateStep() {
    if (!ClaimInstance(Instance, *this)) return;

    // Both sources must exist before `UpdateVolume` uses them, and the clips must be loaded before
    // a piece is chosen.
    musicSource = Host().Add<AudioSource>();
    soundEffectSource = Host().Add<AudioSource>();
    const PersistentData save = PersistentDataManager::Load();
    UpdateVolume(save.musicVolume, save.soundEffectVolume);
    for (const AudioClip* clip : Resources::LoadAll<AudioClip>("Audio/Music")) musicClips.emplace_back(clip);

    if (Scene::ActiveName() == "MainMenu") {
        PlayMenuMusic();
    } else {
        PlayRandomMusic();
    }
    Host().SurviveSceneLoads();
}

void AudioManager::EnableStep() {
    // The component itself is the key of each subscription, which lets `DisableStep` remove them
    // without keeping the lambdas.
    restartSong->started.Subscribe(*this, [this](const InputContext&) { RestartSong(); });
    nextSong->started.Subscribe(*this, [this](const InputContext&) { PlayRandomMusic(); });
    pauseUnpauseSong->started.Subscribe(*this, [this](const InputContext&) { PauseUnpauseSong(); });
}

void AudioManager::DisableStep() {
    for (InputAction* action : {restartSong, nextSong, pauseUnpauseSong}) action->started.Unsubscribe(*this);
}

void AudioManager::FrameStep() {
    // A paused source is not playing either; without the second check, a pause would start another
    // piece in the next frame.
    if (!musicSource->IsPlaying() && !musicSource->IsPaused()) PlayRandomMusic();
}

void AudioManager::Play(Sound sound, float volumeScale) {
    for (const SoundEffect& row : soundEffects) {
        // Checked for each row, since every row that plays takes a place of its own. With two rows
        // for a sound, the first call uses two places and the second call has room for one row
        // only.
        if (CopiesOf(sound) >= maxCopies) return;
        if (row.sound != sound) continue;

        const auto copies = static_cast<float>(++CopiesOf(sound));
        // A row of volume 0.6 plays at 0.6, 0.3 and 0.2 as the count rises from 1 to 3.
        soundEffectSource->PlayOneShot(*row.clip, row.volume / copies * volumeScale);
        StartRoutine(RemoveWhenFinished(sound, row.clip->Length()));
    }
}

void AudioManager::PlayWithoutDamping(Sound sound) {
    for (const SoundEffect& row : soundEffects) {
        if (row.sound == sound) soundEffectSource->PlayOneShot(*row.clip, row.volume);
    }
}

Routine AudioManager::RemoveWhenFinished(Sound sound, float duration) {
    co_await RealSeconds(duration);
    --CopiesOf(sound);
}

void AudioManager::UpdateVolume(float musicVolume, float soundEffectVolume) {
    // Loading a save accepts volumes outside 0 to 1, so they are limited here: 3 becomes 1.
    musicSource->SetVolume(Clamp01(musicVolume));
    soundEffectSource->SetVolume(Clamp01(soundEffectVolume));
}

void AudioManager::PlayMenuMusic() {
    for (const AudioClip* clip : musicClips) {
        if (clip->name == "Kelvaro25") return PlayMusic(*clip);
    }
    Log::Warning("Musikclip 'Kelvaro 25' nicht gefunden! Spiele stattdessen Zufallsmusik.");
    PlayRandomMusic();
}

// With no clips, the frame step comes back here every frame, so the warning is given only once.
void AudioManager::PlayRandomMusic() {
    if (!musicClips.empty()) {
        // Skipping a piece must not change the run, so the draw is not one of the rules'.
        PlayMusic(*musicClips[Random::Looks().Index(musicClips.size())]);
    } else if (!std::exchange(warnedOfMissingMusic, true)) {
        Log::Warning("No music clips found in Resources/audio/music!");
    }
}

void AudioManager::PlayMusic(const AudioClip& clip) {
    musicSource->SetClip(&clip);
    musicSource->Play();
}

void AudioManager::RestartSong() {
    if (!musicSource->Clip()) return;
    musicSource->Seek(0.f);
    musicSource->Play();
}

void AudioManager::PauseUnpauseSong() {
    if (!musicSource->Clip()) {
        PlayRandomMusic();
    } else if (musicSource->IsPlaying()) {
        musicSource->Pause();
    } else {
        musicSource->Resume();
    }
}

}  // namespace game
