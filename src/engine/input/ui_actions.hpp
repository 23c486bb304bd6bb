/// The actions by which the interface is worked, and their usual bindings.
#pragma once

#include <string_view>

namespace engine {

namespace UiAction {
/// The arrows and the d-pad.
inline constexpr std::string_view navigate = "UI/Navigate";
/// The keys and the stick that also move the hero, which also navigate.
inline constexpr std::string_view steer = "UI/Steer";
inline constexpr std::string_view submit = "UI/Submit";
}  // namespace UiAction

/// Every App starts with these defined.
void DefineUiActions();

}  // namespace engine
