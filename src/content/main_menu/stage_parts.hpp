/// What the screens of the three set-up stages are made of.
#pragma once

#include "content/ui/buttons.hpp"
#include "game/menus/set_up/set_up_stage.hpp"

namespace content {

/// Gives a stage the camera, the back action and a back button, and hides its canvas.
void SetUpStageCanvas(SetUpStage& stage, CameraRig& camera);

/// A panel that slides in from the left, with a heading and the three dots that say how far the set-up has come.
UiRect& AddStagePanel(Object& canvas, const Placement& placement, std::string heading, int step, float delay);

/// A tall plate with a caption at its foot and room for a picture above. It has no feedback yet.
Object& AddChoiceCard(Object& row, const std::string& caption, Vec2 size);

/// On a phone a tap on a choice only previews it, and this button goes on.
UiRect& AddMobileConfirm(Object& canvas, const char* text, Callback confirm);

}  // namespace content
