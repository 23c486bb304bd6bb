/// The music, decoded on the mixer's thread. It never cuts a piece in one sample: before a seek, another piece, a pause
/// or a stop it fades out over a few milliseconds, and it fades in again after them.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

struct stb_vorbis;

namespace engine {

class MusicStream {
public:
    static constexpr float fadeSeconds = 0.006f;

    MusicStream(int sampleRate, int channels);

    /// Replaces what was playing once that has faded out. Throws `FileError` for a file that is not Ogg Vorbis in
    /// the mixer's own rate and channels.
    void Play(const std::filesystem::path& file, float fromSecond);
    void Stop();
    void Pause(bool paused);
    /// From 0 to 1.
    void SetVolume(float volume);
    /// True once the piece has played to its end or was stopped, and no other is waiting.
    bool HasEnded();

    /// Called by the mixer's thread: adds the music to the interleaved `samples`.
    void Mix(std::span<float> samples);

private:
    using Decoder = std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>;

    /// Once the playing piece is silent.
    void NextPiece();
    void Retire(Decoder decoder);
    std::vector<Decoder> TakeRetired();

    int sampleRate;
    std::size_t channels;
    float fadeStep;

    std::mutex lock;
    Decoder playing;
    /// Waits for `playing` to fade out.
    Decoder next;
    bool stopping = false;
    bool paused = false;
    float volume = 1.f;
    float fade = 0.f;
    /// Closed on the game's thread, which may wait for a file.
    std::vector<Decoder> retired;
    std::vector<float> decoded;
};

}  // namespace engine
