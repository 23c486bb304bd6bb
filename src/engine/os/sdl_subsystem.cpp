/*
 * Starts one SDL subsystem with error output muted, and shuts SDL down entirely once no subsystem
 * is left.
 */
#include "engine/os/sdl_subsystem.hpp"

#include <SDL.h>

#include "engine/os/muted_error_output.hpp"

namespace engine {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag(flag) {
    // Must precede the start to take effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // StopSignals has that job.
    const MutedErrorOutput muted;
    running = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    if (running) SDL_QuitSubSystem(flag);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace engine
