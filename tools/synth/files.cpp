/*
 * Reads headerless float audio into two channels and writes two channels as a WAV file. WriteWav
 * builds the whole file in memory, header first, and writes it in one go.
 */
#include "files.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace synth {
namespace {

void AppendLittleEndian(std::string& bytes, std::size_t value, int byteCount) {
    // Lowest byte first, whatever the machine's own order: 258 in two bytes becomes 2, 1. Higher
    // bits that do not fit are dropped.
    for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string WavHeader(std::size_t frameCount) {
    constexpr std::size_t formatBytes = 16, integerSamples = 1, channels = 2, frameBytes = 4, sampleBits = 16;
    constexpr auto rate = static_cast<std::size_t>(sampleRate);

    std::string header = "RIFF";
    // Counts all bytes after this field: the remaining 36 of the header and the samples. 10 frames
    // give 76 in a file of 84 bytes.
    AppendLittleEndian(header, 36 + frameCount * frameBytes, 4);
    header += "WAVEfmt ";
    AppendLittleEndian(header, formatBytes, 4);
    AppendLittleEndian(header, integerSamples, 2);
    AppendLittleEndian(header, channels, 2);
    AppendLittleEndian(header, rate, 4);
    AppendLittleEndian(header, rate * frameBytes, 4);
    AppendLittleEndian(header, frameBytes, 2);
    AppendLittleEndian(header, sampleBits, 2);
    header += "data";
    AppendLittleEndian(header, frameCount * frameBytes, 4);
    return header;
}

}  // namespace

Stereo ReadRaw(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");

    Stereo audio;
    // An incomplete frame at the end fails the read and is left out.
    for (float frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        audio[0].push_back(frame[0]);
        audio[1].push_back(frame[1]);
    }
    return audio;
}

void WriteWav(const std::string& path, const Stereo& audio) {
    std::string bytes = WavHeader(audio[0].size());
    // The first channel sets the length, so the second must not be shorter.
    for (std::size_t i = 0; i < audio[0].size(); ++i) {
        for (const Signal& channel : audio) {
            // Clamped first, since a louder sample would wrap round to the opposite sign: 1.5
            // becomes 32767.
            const long sample = std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767.0f);
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
        }
    }
    std::ofstream file(path, std::ios::binary);
    // Flushes before the test, so that an error in writing the buffered rest is noticed too.
    if (!(file << bytes).flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace synth
