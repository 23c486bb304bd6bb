/*
 * Reads the device kind from the platform, and switches an object off at its creation by that or
 * by the saved performance mode.
 */
#include "game/services/platform_checker.hpp"

#include "engine/os/platform.hpp"
#include "game/services/persistent_data.hpp"

namespace game {

bool PlatformChecker::isMobileDevice() {
    return Platform::Device() == DeviceKind::Android || Platform::Device() == DeviceKind::IOS;
}

bool PlatformChecker::isMacOS() { return Platform::Device() == DeviceKind::MacOS; }

void NoPerformanceModeOnly::CreateStep() {
    const bool tooMuchForPhones = alwaysDisableOnMobile && PlatformChecker::isMobileDevice();
    // The save file is read only when the device has not already decided.
    if (tooMuchForPhones || PersistentDataManager::Load().performanceMode) Host().SetActive(false);
}

}  // namespace game
