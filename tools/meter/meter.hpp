/// How loud a sound is to the ear, and how it sits between the loudspeakers: K-weighted as BS.1770 has it.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <vector>

namespace meter {

/// Interleaved stereo at 44.1 kHz.
using Frames = std::span<const float>;

/// Decoded by sox. Empty for a file that does not decode.
std::vector<float> Decode(const std::filesystem::path& file);

/// The gated, integrated loudness of both channels, in LUFS.
double IntegratedLoudness(Frames frames);

/// The integrated loudness of the left channel less that of the right, in LU: above zero leans left.
double Balance(Frames frames);

/// The loudest 400 ms, in LUFS; for a cue shorter than that, the 400 ms that hold it.
double MaximumMomentaryLoudness(Frames frames);

/// The mean of each channel, as a fraction of full scale.
std::array<double, 2> DcOffset(Frames frames);

}  // namespace meter
