/// Brings a rendered piece of music to the loudness that all pieces share.
#pragma once

#include "signal.hpp"

namespace synth {

/// Also tames the peaks and cuts the silence after the last note. Throws if the piece is silent.
void Master(Stereo& piece);

}  // namespace synth
