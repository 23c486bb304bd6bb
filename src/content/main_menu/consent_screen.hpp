/// The screen that says what the game records and where that goes, and asks the player to agree.
#pragma once

#include "content/prelude.hpp"
#include "game/menus/data_policy_popup.hpp"

namespace content {

/// Shown from the start. The caller switches off what it holds back, and lists that in `gameObjectsToActivate`.
DataPolicyPopup& AddConsentScreen(Scene& scene);

}  // namespace content
