/*
 * Keeps the run's selected character and the visible figure in step. CreateStep settles which
 * character is the initial one, and Prepare then dresses the figure in it, so the order of the two
 * matters. Later changes come through SwitchCharacter, which stores the selection and uses the
 * same Apply.
 */
#include "game/player/character_switcher.hpp"

#include "game/combat/attack.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/audio_manager.hpp"

namespace game {

Color CharacterSwitcher::GetComplementaryColor(Color color) {
    const Hsv hsv = ToHsv(color);
    // Half a turn round the colour wheel, wrapped at 1: hue 0.8 becomes 1.3 and then 0.3.
    // Saturation 0.8 would become 1.2 and is held at 1.
    return FromHsv({std::fmod(hsv.hue + 0.5f, 1.f), Clamp01(hsv.saturation * 1.5f), Clamp01(hsv.value * 1.2f)});
}

void CharacterSwitcher::CreateStep() {
    spriteRenderer = Host().Require<SpriteRenderer>();

    GameSettings& run = GameSettings::Instance();
    // The menu writes its own character into the run; any other scene takes over what the run
    // holds.
    if (Scene::ActiveName() == "MainMenu") {
        run.selectedCharacter = initialCharacter;
    } else {
        initialCharacter = run.selectedCharacter;
    }
}

void CharacterSwitcher::SwitchCharacter(CharacterType& characterType) {
    GameSettings& run = GameSettings::Instance();
    if (run.selectedCharacter != &characterType) {
        AudioManager::Instance->Play(Sound::CharacterSwitch);
        if (switchEffect) Instantiate(switchEffect, Host().Position() + Vec2{0.f, 2.f}, 0.f);
    }
    run.selectedCharacter = characterType;
    Apply(characterType);
}

void CharacterSwitcher::Apply(const CharacterType& character) {
    spriteRenderer->sprite = character.sprite;
    spriteRenderer->color = character.color;

    const Color complement = GetComplementaryColor(character.color);
    if (capeMaterial) capeMaterial->color = complement;
    // The search starts at the parent, so it also reaches attacks beside this object. Each of them
    // must have a sprite renderer.
    Host().Parent()->ForEachInChildren<Attack>(
        [&](const Attack& attack) { attack.Host().Require<SpriteRenderer>().color = complement; });

    if (characterNameText) characterNameText->text = character.characterName;
    if (characterSubtitleText) characterSubtitleText->text = character.subtitle;
    if (characterDescriptionText) characterDescriptionText->text = character.description;
}

}  // namespace game
