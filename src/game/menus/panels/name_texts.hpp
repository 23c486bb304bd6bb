/// Texts that keep showing the name of the run's character or weapon.
#pragma once

#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

/// They write late in the frame, after a stat row has put its number into the same text.
class NameText : public Component {
protected:
    void CreateStep() override;

    Ref<Text> nameText;
};

class StatsCharacterUpdate : public NameText {
    void LateStep() override;
};

class StatsWeaponUpdate : public NameText {
    void LateStep() override;
};

}  // namespace game
