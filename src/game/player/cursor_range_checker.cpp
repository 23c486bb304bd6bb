/*
 * Compares the pointer's distance from the character with the dash distance each frame, and swaps
 * the cursor when the result changes. The menu has no range and shows the inside cursor.
 */
#include "game/player/cursor_range_checker.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/cursor.hpp"
#include "game/run/game_settings.hpp"

namespace game {
namespace {

// Puts the hot spot in the middle, in whole pixels: a width of 33 gives 16.
void ShowCentered(Sprite cursor) {
    const int x = cursor.PixelWidth() / 2;
    const int y = cursor.PixelHeight() / 2;
    Cursor::Set(cursor, {static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

void CursorRangeChecker::FrameStep() {
    if (Scene::ActiveName() == "MainMenu") return ShowCentered(cursorInsideRange);

    const Camera* camera = Camera::Main();
    if (!camera || !characterTransform || !Input::Devices().IsPresent(Device::Mouse)) return;

    const Vec2 pointer = camera->ScreenToWorld(Input::Devices().Value(Control::MousePosition));
    const float reach = static_cast<float>(GameSettings::Instance().dashDistance);
    const bool outside = Distance(pointer, characterTransform->Position()) > reach;
    // The exchange stores the new state and returns the old one, so the cursor is set just on a
    // crossing.
    if (std::exchange(isOutside, outside) != outside) ShowCentered(outside ? cursorOutsideRange : cursorInsideRange);
}

}  // namespace game
