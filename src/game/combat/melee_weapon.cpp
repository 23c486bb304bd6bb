/*
 * Tells which elements the weapon can trigger, fits its size to the range stat and carries out its
 * hits. Nothing from the run is cached, so a changed stat counts from the next query or frame. An
 * element needs both of its stats above zero.
 */
#include "game/combat/melee_weapon.hpp"

#include "game/run/game_settings.hpp"
#include "game/services/enemy_helper.hpp"

namespace game {

bool MeleeWeapon::CanExplode() const {
    const GameSettings& run = GameSettings::Instance();
    return run.explosionRadius > 0 && run.explosionDamagePercentage > 0;
}

bool MeleeWeapon::CanElectro() const {
    const GameSettings& run = GameSettings::Instance();
    return run.electricChainTargets > 0 && run.electricDamagePercentage > 0;
}

bool MeleeWeapon::CanLight() const {
    const GameSettings& run = GameSettings::Instance();
    return run.lightDamageTargets > 0 && run.lightDamagePercentage > 0;
}

bool MeleeWeapon::CanChaos() const {
    const GameSettings& run = GameSettings::Instance();
    return run.chaosMaxStacks > 0 && run.chaosDamagePercentage > 0;
}

void MeleeWeapon::FrameStep() {
    // Starts from initialScale and not from the current scale, or the factor would compound frame
    // by frame: 150 percent stays 1.5 times.
    Host().SetLocalScale(initialScale * static_cast<float>(GameSettings::Instance().rangePercentage) / 100.f);
}

void MeleeWeapon::OnContact(Collider& other) {
    if (!EnemyHelper::IsActiveEnemy(other)) return;
    PlaySound();
    for (const auto& modifier : damageModifiers) modifier->ApplyDamage(other, *this);
    ApplyDebuffs(other);
}

}  // namespace game
