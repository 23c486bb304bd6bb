#include "engine/os/sdl_subsystem.hpp"

#include <SDL.h>

namespace engine {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag(flag) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // StopSignals has that job.
    running = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    if (running) SDL_QuitSubSystem(flag);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace engine
