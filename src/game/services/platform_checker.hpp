/// Phone or desktop, and the components that switch their object by that or by the performance mode.
#pragma once

#include "game/prelude.hpp"

namespace game {

class PlatformChecker {
public:
    static bool isMobileDevice();
    static bool isMacOS();
};

class DesktopOnly : public Component {
public:
    void Prepare() override { Host().SetActive(!PlatformChecker::isMobileDevice()); }
};

class MobileOnly : public Component {
public:
    void EnableStep() override { Host().SetActive(PlatformChecker::isMobileDevice()); }
};

/// Decides once; a later change of the setting shows in the next scene.
class NoPerformanceModeOnly : public Component {
public:
    void CreateStep() override;

    bool alwaysDisableOnMobile = false;
};

}  // namespace game
