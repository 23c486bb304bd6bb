/*
 * Ties each action to a name and its controls in a single table. DefineInputBindings registers
 * every row with the engine under its name, and Bound finds the row again to fetch the engine's
 * action by that same name. The definitions therefore have to be made before Bound is used.
 */
#include "content/input_bindings.hpp"

#include <algorithm>

#include "engine/input/input.hpp"

namespace content {
namespace {

using enum engine::Control;

struct Row {
    Action action;
    std::string name;
    std::vector<engine::Binding> bindings;
};

// A control may stand in several rows: the left mouse button serves Dash, Teleport and AltarClick,
// and Escape serves both Back and Pause. One press reaches all of them, so the listeners must tell
// which one counts at the moment.
const std::vector<Row>& Rows() {
    // A key is only up or down, so each movement key is paired with the direction it gives. The
    // sticks need no such pairing.
    constexpr engine::Vec2 up{0.f, 1.f}, down{0.f, -1.f}, left{-1.f, 0.f}, right{1.f, 0.f};

    // No finger is bound to the dash, so a tap on an on-screen control never aims or starts one.
    // clang-format off
    static const std::vector<Row> rows = {
        {Action::Move,          "Move",          {{KeyW, up},  {KeyS, down},    {KeyA, left},    {KeyD, right},
                                                  {KeyUp, up}, {KeyDown, down}, {KeyLeft, left}, {KeyRight, right},
                                                  PadLeftStick, OnScreenLeftStick}},
        {Action::Dash,          "Dash",          {MouseLeft}},
        {Action::DashDirection, "DashDirection", {MousePosition, PadRightStick, OnScreenRightStick}},
        {Action::Flick,         "Flick",         {PadRightStick, OnScreenRightStick}},
        {Action::Teleport,      "Teleport",      {MouseLeft, PadRightStick, OnScreenRightStick}},
        {Action::ToggleRange,   "ToggleRange",   {KeyAlt, PadY, OnScreenToggle}},
        {Action::Back,          "Back",          {KeyEscape, PadB}},
        {Action::Pause,         "Pause",         {KeyEscape, MouseRight, PadStart, OnScreenPause}},
        {Action::TabLeft,       "TabLeft",       {KeyQ, PadLeftBumper}},
        {Action::TabRight,      "TabRight",      {KeyE, PadRightBumper}},
        {Action::AltarClick,    "AltarClick",    {MouseLeft, TouchPress}},
        {Action::Pointer,       "Pointer",       {MousePosition, TouchPosition}},
        {Action::RestartSong,   "RestartSong",   {KeyF5}},
        {Action::NextSong,      "NextSong",      {KeyF6}},
        {Action::PauseSong,     "PauseSong",     {KeyF7}},
    };
    // clang-format on
    return rows;
}

}  // namespace

void DefineInputBindings() {
    for (const Row& row : Rows()) engine::Input::DefineAction(row.name, row.bindings);
}

engine::InputAction& Bound(Action action) {
    // The result of the search is used without a check for a missing row, so a new Action needs
    // its row in the table before anyone asks for it.
    return engine::Input::Action(std::ranges::find(Rows(), action, &Row::action)->name);
}

}  // namespace content
