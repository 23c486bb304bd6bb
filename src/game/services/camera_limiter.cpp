/*
 * Limits the camera's size to the arena once, during preparation; a smaller size is kept.
 */
#include "game/services/camera_limiter.hpp"

#include "engine/os/screen.hpp"
#include "game/services/map_manager.hpp"
#include "game/services/platform_checker.hpp"

namespace game {

void CameraLimiter::Prepare() {
    // With side 60 and aspect 2 the limit is 60 / 4 - 1 = 14.
    const float limit = MapManager::mapSideLength / (2.f * Screen::Aspect()) - 1.f;
    cam->orthographicSize = std::min(cam->orthographicSize, limit);
    if (PlatformChecker::isMobileDevice()) cam->orthographicSize -= static_cast<float>(mobileOrthographicSizeReduction);
}

}  // namespace game
