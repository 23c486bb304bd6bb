/// Everything an editor would hold, made known to the engine.
#pragma once

namespace content {

/// Defines the input, the layers and the scenes, and loads the data assets. Throws at the first fault in a data file.
/// Call it once for each `App`; no scene is loaded yet.
void Load();

}  // namespace content
