/// Brings a rendered piece of music to the loudness that all pieces share.
#pragma once

#include "signal.hpp"

namespace synth {

/// Also takes out the rumble and the offset from zero, centres it between the loudspeakers, tames the peaks and cuts
/// the silence after the last note.
void Master(Stereo& piece);

}  // namespace synth
