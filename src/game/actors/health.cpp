/*
 * Applies damage and lifesteal healing to health points and shows both as floating numbers. A hit
 * is reduced by armour, reported through `OnDamaged`, shown, subtracted and, with a shader
 * manager, flashed, in that order. Neither damage nor healing has an effect once the run is over.
 */
#include "game/actors/health.hpp"

#include "game/actors/floating_text.hpp"
#include "game/actors/player_tag.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void Health::TakeDamage(int damage, const DamageType& damageType, float damageFactor) {
    if (GameManager::RunIsOver()) return;

    const int finalDamage = CalculateDamageWithArmor(damage);
    OnDamaged(finalDamage);
    ShowDamage(finalDamage, damageType, damageFactor);
    // Saturating arithmetic keeps an extreme hit at the limit of the range, where plain integers
    // would overflow.
    SetHealthPoints(SaturatingAdd(GetHealthPoints(), SaturatingMultiply(finalDamage, -1)));
    if (shaderManager) StartRoutine(Flash());
}

void Health::ShowDamage(int damage, const DamageType& damageType, float damageFactor) const {
    const float strength = GameSettings::Instance().selectedCharacter->CharacterDamageMultiplier() * damageFactor;
    // A character multiplier of 1.5 and a factor of 1.5 give 2.25: critical for base damage, so
    // red with an exclamation mark. Other types keep their colour at any strength. The text scale
    // stops at 1.5.
    const bool critical = strength >= 2.f && damageType.Name() == StatisticIdentifierCollection::Base.Name();
    FloatingText::Show(Host().Position(), critical ? Color{1.f, 0.f, 0.f} : damageType.color,
                       std::to_string(damage) + (critical ? "!" : ""), Clamp(strength, 0.7f, 1.5f));
}

// Flashes are not merged: the first to end takes the colour off, also for a later hit.
Routine Health::Flash() {
    shaderManager->applyHitEffectAmount(1.f);
    shaderManager->applyHitEffectColor(GetHitEffectColor());
    co_await Seconds(onHitDuration);

    shaderManager->applyHitEffectAmount(shaderManager->InitialHitEffectAmount());
    shaderManager->applyHitEffectColor(shaderManager->InitialHitEffectColor());
}

void Health::ShowHealth() {
    if (!healthBar) return;
    healthBar->ChangeFill(static_cast<float>(GetHealthPoints()), static_cast<float>(GetMaxHealthPoints()));
}

// `number` is just the words shown; the amount healed comes from `lifeStealHP`. Without a player
// that has health, nothing is healed or shown.
void Health::IncreasePlayerHealth(std::string number, Color color, float scale) {
    const Object* player = FindPlayer();
    Health* health = player ? player->Get<Health>() : nullptr;
    if (!health || GameManager::RunIsOver()) return;

    health->SetHealthPoints(health->GetHealthPoints() + GameSettings::Instance().lifeStealHP);
    FloatingText::Show(player->Position(), color, std::move(number), scale);
}

void Health::HealByLifesteal() {
    IncreasePlayerHealth(Format("+{} HP", GameSettings::Instance().lifeStealHP), Color::Hex(0x67b5b8), 1.f);
}

}  // namespace game
