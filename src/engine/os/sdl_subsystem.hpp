/// Keeps one of SDL's subsystems running for as long as it lives.
#pragma once

#include <cstdint>

namespace engine {

class SdlSubsystem {
public:
    /// `flag` is an SDL_INIT_ constant. When it does not start, SDL_GetError says why.
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsRunning() const { return running; }

private:
    std::uint32_t flag;
    bool running;
};

}  // namespace engine
