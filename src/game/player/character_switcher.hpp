/// Dresses the player's figure as the selected character, in the menu and in the fight.
#pragma once

#include <memory>

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/run/character_type.hpp"

namespace game {

class CharacterSwitcher final : public Component {
public:
    /// The opposite hue, somewhat richer and brighter. The cape and its clasp are dyed with it.
    static Color GetComplementaryColor(Color color);

    /// Selects the character. Picking the selected one again is silent.
    void SwitchCharacter(CharacterType& characterType);

    void CreateStep() override;
    void Prepare() override { Apply(*initialCharacter); }

    // Only the menu has these.
    Ref<Text> characterNameText;
    Ref<Text> characterSubtitleText;
    Ref<Text> characterDescriptionText;

    // Both are optional.
    std::shared_ptr<Material> capeMaterial;
    Template switchEffect;

    /// The one that the menu opens on.
    Ref<CharacterType> initialCharacter;

private:
    void Apply(const CharacterType& character);

    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace game
