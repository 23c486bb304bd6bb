/// The actions by which the interface is worked, and their usual bindings.
#pragma once

#include <string_view>

namespace engine {

namespace UiAction {
inline constexpr std::string_view navigate = "UI/Navigate";
inline constexpr std::string_view submit = "UI/Submit";
}  // namespace UiAction

/// Every App starts with these defined.
void DefineUiActions();

}  // namespace engine
