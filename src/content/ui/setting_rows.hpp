/// One line of a settings panel: a name on the left, and a slider or a switch on the right.
#pragma once

#include "content/ui/buttons.hpp"
#include "engine/ui/slider.hpp"

namespace content {

inline constexpr float settingRowWidth = 900.f;

Slider& AddSliderRow(Object& column, Symbol name, std::string caption);
Toggle& AddToggleRow(Object& column, Symbol name, std::string caption, std::string explanation);

}  // namespace content
