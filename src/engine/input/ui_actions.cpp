/*
 * Defines the interface's actions through Input, which must exist by then; a second call on the
 * same Input throws, as the names are taken.
 */
#include "engine/input/ui_actions.hpp"

#include "engine/input/input.hpp"

namespace engine {

void DefineUiActions() {
    using enum Control;
    constexpr Vec2 up{0.f, 1.f}, down{0.f, -1.f}, left{-1.f, 0.f}, right{1.f, 0.f};

    // clang-format off
    Input::DefineAction(std::string(UiAction::navigate), {
        {KeyUp, up}, {KeyDown, down}, {KeyLeft, left}, {KeyRight, right},
        {PadUp, up}, {PadDown, down}, {PadLeft, left}, {PadRight, right}});
    // The stick has no direction, so its own value competes with the keys by length.
    Input::DefineAction(std::string(UiAction::steer), {
        {KeyW, up},  {KeyS, down},    {KeyA, left},    {KeyD, right},
        PadLeftStick});
    // clang-format on
    Input::DefineAction(std::string(UiAction::submit), {KeyEnter, KeySpace, PadA});
}

}  // namespace engine
