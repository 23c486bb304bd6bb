/// Reverberation, which gives a dry clip a place and a stereo width.
#pragma once

#include "signal.hpp"

namespace synth {

/// The echoes alone. They fall by 60 dB in `seconds` and outlast the dry signal by that time.
Stereo Reverberate(const Signal& dry, float seconds);

}  // namespace synth
