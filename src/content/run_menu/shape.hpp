/// How the run menu is arranged for the window's shape: side by side on a wide window, closer together on a squarer
/// one, one above the other on a tall one. Each is scaled up as far as the window allows, and the largest one is used.
#pragma once

#include "content/ui/theme.hpp"

namespace content {

enum class MenuShape { wide, narrow, tall };

struct MenuArrangement {
    MenuShape shape;
    /// In canvas units, before the scale.
    Vec2 stageSize;
    float scale;
};

MenuArrangement ArrangeRunMenu();

template <class T>
T ByShape(MenuShape shape, T wide, T narrow, T tall) {
    return shape == MenuShape::wide ? wide : shape == MenuShape::narrow ? narrow : tall;
}

}  // namespace content
