/*
 * Works out how long a clip lasts from the two ends of its file, without decoding any sound. The
 * first four bytes choose between the WAV and the Ogg reading. Either one returns nothing when a
 * needed part is missing, and `ReadLength` turns that into a `FileError`, so a constructed clip
 * has a length.
 */
#include "engine/audio/audio_clip.hpp"

#include <fstream>
#include <optional>

#include "engine/os/files.hpp"

namespace engine {
namespace {

/// An Ogg page is never longer, and both formats keep their header within it.
constexpr std::streamoff windowSize = 65536;

struct Ends {
    std::string head;
    std::string tail;
    std::streamoff fileSize = 0;
};

Ends ReadEnds(const std::filesystem::path& path) {
    // Opened at its end, so that `tellg` gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw FileError("Cannot read " + path.string());

    Ends ends;
    ends.fileSize = file.tellg();
    // In a file shorter than the window, head and tail are both the whole file.
    const std::streamoff size = std::min(ends.fileSize, windowSize);
    ends.head = ends.tail = std::string(static_cast<size_t>(size), '\0');
    file.seekg(0).read(ends.head.data(), size);
    file.seekg(ends.fileSize - size).read(ends.tail.data(), size);
    return ends;
}

/// A little-endian number of four bytes; 0 beyond the end.
std::uint32_t NumberAt(std::string_view bytes, size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    // Starts with the highest byte: 44 AC 00 00 gives 0xAC44, or 44100. Without the unsigned cast,
    // bytes from 0x80 up could turn negative and spoil the upper bits.
    for (size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return number;
}

std::optional<float> WavLength(const Ends& ends) {
    const std::string_view head = ends.head;
    std::uint32_t bytesPerSecond = 0;
    for (size_t chunk = 12; chunk + 8 <= head.size();) {
        const std::uint32_t size = NumberAt(head, chunk + 4);
        if (head.substr(chunk, 4) == "fmt ") bytesPerSecond = NumberAt(head, chunk + 16);
        if (head.substr(chunk, 4) == "data") {
            const bool complete = static_cast<std::streamoff>(chunk + 8 + size) <= ends.fileSize;
            if (!complete || bytesPerSecond == 0) break;
            return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 14.
        chunk += size_t{8} + size + size % 2;
    }
    return std::nullopt;
}

/// The first page holds the sample rate, the last one the number of samples.
std::optional<float> OggLength(const Ends& ends) {
    const size_t identification = ends.head.find("\x01vorbis");
    // The flag 4 marks the last page of a stream, so a file that was cut short is refused. The
    // explicit length is needed because the text contains a zero byte.
    const size_t lastPage = ends.tail.rfind(std::string_view("OggS\0\x04", 6));
    if (identification == std::string::npos || lastPage == std::string::npos) return std::nullopt;

    const std::uint32_t rate = NumberAt(ends.head, identification + 12);
    if (rate == 0) return std::nullopt;
    return static_cast<float>(NumberAt(ends.tail, lastPage + 6)) / static_cast<float>(rate);
}

float ReadLength(const std::filesystem::path& path) {
    const Ends ends = ReadEnds(path);
    const std::optional<float> length = ends.head.starts_with("RIFF") ? WavLength(ends) : OggLength(ends);
    if (!length) throw FileError(path.string() + " is not a complete WAV or Ogg Vorbis file");
    return *length;
}

}  // namespace

// Reads from `file`, as `path` has been moved from by then; `file` must stay declared before
// `length`.
AudioClip::AudioClip(std::filesystem::path path) : file(std::move(path)), length(ReadLength(file)) {}

}  // namespace engine
