/// The game at its main menu, past the consent screen and the title, worked through its controls' names.
#pragma once

#include "support/game_fixture.hpp"

namespace support {

class MenuFixture : public GameFixture {
public:
    explicit MenuFixture(engine::DeviceKind device = engine::DeviceKind::Desktop);

    /// The middle of the shown control of that name, on the screen.
    static engine::Vec2 PlaceOf(const char* control);
    static bool Shows(const char* name) { return engine::FindObject(name) != nullptr; }
    /// Empty while nothing is selected.
    static std::string SelectedName();

    /// Clicks a control, or taps it on a phone, and waits for the screens to come to rest.
    void Choose(const char* control);
    void PressAndSettle(engine::Control button);
};

}  // namespace support
