/*
 * Looks up the object's text once on creation, then overwrites it late in each frame with the
 * chosen character's or weapon's name. With no text or no choice, the step does nothing.
 */
#include "game/menus/panels/name_texts.hpp"

#include "game/run/game_settings.hpp"

namespace game {

void NameText::CreateStep() {
    nameText = Host().Get<Text>();
    if (!nameText) Log::Error(Format("Keine Textkomponente auf {} gefunden!", Host().Name()));
}

void StatsCharacterUpdate::LateStep() {
    const CharacterType* character = GameSettings::Instance().selectedCharacter;
    if (nameText && character) nameText->text = character->characterName;
}

void StatsWeaponUpdate::LateStep() {
    const Weapon* weapon = GameSettings::Instance().selectedWeapon;
    if (nameText && weapon) nameText->text = weapon->title;
}

}  // namespace game
