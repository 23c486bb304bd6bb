/// The two audio formats that the synthesiser exchanges with other programs. Both functions throw when they fail.
#pragma once

#include <string>

#include "signal.hpp"

namespace synth {

/// Reads interleaved stereo floats without a header.
Stereo ReadRaw(const std::string& path);

/// Writes 16-bit stereo.
void WriteWav(const std::string& path, const Stereo& audio);

}  // namespace synth
