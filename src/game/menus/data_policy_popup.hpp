/// The consent screen. It holds the main menu back until the player has agreed, and is never seen again after that.
#pragma once

#include "engine/ui/selectable.hpp"
#include "game/widgets/object_switch.hpp"

namespace game {

class DataPolicyPopup : public Component {
public:
    void ConfirmDataTracking();
    void Quit();
    /// Does nothing while the online services are not initialised.
    void OpenPrivacyPolicyLink();

    ObjectGroup gameObjectsToActivate;
    Ref<Button> confirmButton;

private:
    void Prepare() override;
    Routine SelectConfirmButton();
    void MakeWay();
};

}  // namespace game
