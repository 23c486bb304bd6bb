/*
 * Helpers shared by the weapons and projectiles: running the debuff steps, rating a hit and
 * rotating its sounds.
 */
#include "game/combat/hit_pipeline.hpp"

#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/run/attack_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/enemy_helper.hpp"

namespace game {

void DealDebuffs(const StepsOf<DebuffDealer>& dealers, Collider& other) {
    DebuffController* controller = other.Host().GetInChildren<DebuffController>();
    if (!controller) return;
    for (const auto& dealer : dealers) {
        // Asked again before each dealer, because an earlier debuff may have left the enemy
        // inactive.
        if (EnemyHelper::IsActiveEnemy(other)) dealer->ApplyDebuff(*controller);
    }
}

float DamageFactor(int damage) {
    // The fraction is dropped: with a base damage of 10, a hit of 25 gives 2 and a hit of 7 gives
    // 0.
    const int multiples = damage / AttackManager::calculateBaseDamage();
    return static_cast<float>(multiples);
}

void PlayInTurn(Sound first, int familySize, int& index) {
    AudioManager::Instance->Play(Nth(first, index));
    // A family of 4 plays 0, 1, 2, 3 and then 0 again.
    index = (index + 1) % familySize;
}

}  // namespace game
