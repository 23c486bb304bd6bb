/*
 * Brings the game to its main menu and works the controls by name. The save and the start message
 * flag are set before the scene loads, and each choice is followed by enough frames for the
 * screens to settle.
 */
#include "support/menu_fixture.hpp"

#include <stdexcept>

#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/menus/main_menu/start_screen_key_press.hpp"
#include "game/services/platform_checker.hpp"

namespace support {

using namespace game;

namespace {
// 40 frames at the default `frameSeconds`.
constexpr float settleSeconds = 0.8f;
}

MenuFixture::MenuFixture(DeviceKind device) : GameFixture({.device = device}) {
    EditSave([](PersistentData& save) {
        // Added to the weapons already unlocked, not put in their place.
        save.dataAnalysisPermissionGranted = true;
        save.unlockedWeapons.push_back("SCYTHE");
    });
    StartScreenKeyPress::showStartMessage = false;
    Enter("MainMenu");
    Step(settleSeconds);
}

Vec2 MenuFixture::PlaceOf(const char* control) {
    const Object* object = FindObject(control);
    if (!object) throw std::runtime_error(Format("No control \"{}\" is shown", control));
    return object->Require<UiRect>().ScreenRect().Center();
}

std::string MenuFixture::SelectedName() { return EventSystem::Selected() ? EventSystem::Selected()->Name() : ""; }

void MenuFixture::Choose(const char* control) {
    // The place is looked up at each call, so a control that isn't shown throws before any input
    // is sent.
    PlatformChecker::isMobileDevice() ? Tap(PlaceOf(control)) : Click(PlaceOf(control));
    Step(settleSeconds);
}

void MenuFixture::PressAndSettle(Control button) {
    Press(button);
    Step(settleSeconds);
}

}  // namespace support
