/*
 * Keeps each source's state and position by its own count of time, and tells the device about them
 * only while that source holds the single stream. `Play` and `Seek` take the stream through
 * `StartStream`. A source that loses it still counts on unheard and stops when its position
 * reaches the clip's length, just as it would without a device.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

/// The source that has the device's one stream.
Ref<AudioSource> streaming;

}  // namespace

void AudioSource::PlayOneShot(const AudioClip& effect, float volumeScale) {
    if (AudioDevice* device = Audio::Device()) device->PlayEffect(effect, volume * volumeScale);
    Audio::Played().Raise(effect, volume * volumeScale);
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (IsHeard()) Audio::Device()->SetMusicVolume(volume);
}

void AudioSource::SetClip(const AudioClip* newClip) {
    Stop();
    clip = newClip;
}

void AudioSource::Play() {
    if (!clip) return;
    // A stopped source keeps its position, so that an earlier `Seek` counts; a playing or paused
    // one starts over.
    if (state != State::Stopped) position = 0.f;
    state = State::Playing;
    StartStream();
    Audio::Played().Raise(*clip, volume);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    state = State::Paused;
    if (IsHeard()) Audio::Device()->PauseMusic(true);
}

void AudioSource::Resume() {
    if (!IsPaused()) return;
    state = State::Playing;
    if (IsHeard()) Audio::Device()->PauseMusic(false);
}

void AudioSource::Stop() {
    if (IsHeard()) {
        Audio::Device()->StopMusic();
        streaming = nullptr;
    }
    state = State::Stopped;
    position = 0.f;
}

void AudioSource::Seek(float seconds) {
    // Without a clip the range shrinks to 0.
    position = Clamp(seconds, 0.f, clip ? clip->Length() : 0.f);
    if (IsHeard()) StartStream();
}

void AudioSource::FrameStep() {
    if (!IsPlaying()) return;
    position += Time::RealDelta();
    // The device's clock is the truth where there is one: it runs on through a long frame.
    if (IsHeard() ? Audio::Device()->MusicHasEnded() : position >= clip->Length()) Stop();
}

// Callers rely on this to use the device without another null check.
bool AudioSource::IsHeard() const { return streaming == this && Audio::Device(); }

void AudioSource::StartStream() {
    AudioDevice* device = Audio::Device();
    if (!device) return;
    streaming = this;
    device->SetMusicVolume(volume);
    device->PlayMusic(*clip, position);
    // The stream keeps its pause flag from piece to piece, so it is set either way: a source that
    // starts must not inherit another's pause, and a paused one must stay silent after a seek.
    device->PauseMusic(IsPaused());
}

}  // namespace engine
