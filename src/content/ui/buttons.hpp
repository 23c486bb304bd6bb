/// The buttons of all screens. Each has a `CustomButton` for its feedback and plays the click sound.
#pragma once

#include <functional>

#include "content/ui/theme.hpp"
#include "engine/ui/selectable.hpp"
#include "game/widgets/custom_button.hpp"

namespace content {

using Callback = std::function<void()>;

inline constexpr Vec2 buttonSize{380.f, 80.f};

/// Turns an object that has its rectangle into a plate with a child "Label", which is its first text. For templates.
Button& BuildButton(Object& button, std::string text, float textSize = 38.f);
Button& AddButton(Object& parent, Symbol name, std::string text, Callback onClick,
                  const Placement& placement = Placement::Sized(buttonSize));
/// A square plate with a picture on it.
Button& AddIconButton(Object& parent, Symbol name, std::string_view icon, Callback onClick, const Placement& placement);

/// The golden frame around the control that is selected. Hidden at first.
Object& AddLitFrame(Object& control);
/// For a control with a look of its own: the feedback, with a lit frame as its first indicator.
CustomButton& AddHighlight(Object& control);
/// Adds the `Button` to an object that has its `CustomButton`. `onClick` may be empty.
Button& MakeClickable(Object& button, Callback onClick);
/// Two amber buds that point at the rectangle from left and right, their tips `inset` inside it. Hidden at first.
Object& AddBuds(Object& control, float inset);

/// A row for the buttons at the bottom of a dialog, wherever it comes among the dialog's children.
Object& AddFooter(Object& dialog);
/// A footer with the button "Back". The back action closes the dialog as well.
Button& AddCloseButton(Object& dialog, Callback close);

/// While `screen` is shown, the back action runs `onBack`.
void OnBack(Object& screen, Callback onBack);

}  // namespace content
