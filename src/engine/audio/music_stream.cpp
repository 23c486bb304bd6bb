/*
 * Streams Ogg Vorbis into the mix and moves between pieces through a short fade. The game's thread
 * opens decoders in `Play`, and `Mix` on the mixer's thread fades `playing` out before it promotes
 * `next`. One mutex guards the state they share. Finished decoders collect in `retired` until the
 * game's thread takes them in `Play`, `Stop` or `HasEnded`, so the mixer's thread closes no file.
 */
#include "engine/audio/music_stream.hpp"

#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/os/files.hpp"

namespace engine {
namespace {

using Lock = std::lock_guard<std::mutex>;

void Close(stb_vorbis* decoder) { stb_vorbis_close(decoder); }

}  // namespace

// The step is the change of gain per frame: at 44100 Hz, 0.006 s are 264.6 frames, so a full fade
// takes 265.
MusicStream::MusicStream(int sampleRate, int channels)
    : sampleRate(sampleRate),
      channels(static_cast<std::size_t>(channels)),
      fadeStep(1.f / (fadeSeconds * static_cast<float>(sampleRate))),
      playing(nullptr, Close),
      next(nullptr, Close) {}

void MusicStream::Play(const std::filesystem::path& file, float fromSecond) {
    int error = 0;
    // Opening and seeking happen before the lock is taken, so the mixer does not wait for the
    // disk.
    Decoder decoder(stb_vorbis_open_filename(file.c_str(), &error, nullptr), Close);
    if (!decoder) throw FileError("Cannot play " + file.string() + ": it does not decode as Ogg Vorbis");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    if (info.sample_rate != static_cast<unsigned>(sampleRate) || static_cast<std::size_t>(info.channels) != channels) {
        throw FileError("Cannot play " + file.string() + ": it is not stereo at " + std::to_string(sampleRate) + " Hz");
    }
    // A negative start counts as 0, since a negative float must not be cast to unsigned. At 44100
    // Hz, 1.5 s is frame 66150.
    const auto frame = static_cast<unsigned>(std::max(0.f, fromSecond) * static_cast<float>(sampleRate));
    // At its very end a piece has nothing left to play.
    if (frame > 0 && !stb_vorbis_seek(decoder.get(), frame)) return Stop();

    // Comes before the lock, because `TakeRetired` locks the same mutex, which is not recursive.
    // Being declared first, `old` is also destroyed last, so its files close after the lock is
    // released.
    const std::vector<Decoder> old = TakeRetired();
    const Lock locked(lock);
    // A piece that was still waiting is replaced without having been heard.
    Retire(std::move(next));
    if (fade > 0.f) {
        next = std::move(decoder);
    } else {
        // Nothing is heard of the piece that plays: the new one may start at once.
        Retire(std::move(playing));
        playing = std::move(decoder);
    }
    stopping = false;
}

void MusicStream::Stop() {
    const std::vector<Decoder> old = TakeRetired();
    const Lock locked(lock);
    Retire(std::move(next));
    // Only a request: `Mix` does the fading and then drops the piece.
    stopping = playing != nullptr;
}

void MusicStream::Pause(bool pause) {
    const Lock locked(lock);
    paused = pause;
}

void MusicStream::SetVolume(float newVolume) {
    const Lock locked(lock);
    volume = std::clamp(newVolume, 0.f, 1.f);
}

bool MusicStream::HasEnded() {
    const std::vector<Decoder> old = TakeRetired();
    const Lock locked(lock);
    return (!playing || stopping) && !next;
}

void MusicStream::Mix(std::span<float> samples) {
    const Lock locked(lock);
    // One buffer may hold the end of one piece and the start of the next. What no piece fills is
    // left as it was.
    for (std::size_t filled = 0; filled < samples.size() && playing;) {
        const bool wanted = !next && !paused && !stopping;
        // The exact comparison works because the fade is clamped to 0 on its way down.
        if (!wanted && fade == 0.f) {
            if (!next && !stopping) break;  // paused, and silent already
            NextPiece();
            continue;
        }
        // Counted in frames: 512 free stereo samples have room for 256.
        std::size_t room = (samples.size() - filled) / channels;
        // A fade that ends takes no more of the piece than it needs, so that a resumed piece goes on where it was.
        if (!wanted) room = std::min(room, static_cast<std::size_t>(std::ceil(fade / fadeStep)));
        decoded.resize(room * channels);
        const int frames = stb_vorbis_get_samples_float_interleaved(playing.get(), static_cast<int>(channels),
                                                                    decoded.data(), static_cast<int>(decoded.size()));
        // Nothing decoded means that the piece is over; without a next one `playing` becomes null
        // and the loop ends.
        if (frames <= 0) {
            NextPiece();
            continue;
        }
        const std::size_t count = static_cast<std::size_t>(frames) * channels;
        for (std::size_t i = 0; i < count; i += channels) {
            fade = wanted ? std::min(1.f, fade + fadeStep) : std::max(0.f, fade - fadeStep);
            for (std::size_t channel = 0; channel < channels; ++channel) {
                samples[filled + i + channel] += decoded[i + channel] * fade * volume;
            }
        }
        filled += count;
    }
}

void MusicStream::NextPiece() {
    // Assigning over `playing` directly would close its file here, on the mixer's thread. The
    // caller holds the lock.
    Retire(std::move(playing));
    playing = std::move(next);
    stopping = false;
    fade = 0.f;
}

void MusicStream::Retire(Decoder decoder) {
    if (decoder) retired.push_back(std::move(decoder));
}

std::vector<MusicStream::Decoder> MusicStream::TakeRetired() {
    const Lock locked(lock);
    return std::exchange(retired, {});
}

}  // namespace engine
