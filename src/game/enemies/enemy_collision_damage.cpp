/*
 * Deals contact damage to the player from the frame step, while the contact callbacks only record
 * whether they touch and whose health to hurt. After a hit a timer must reach the configured
 * timeout before the next. Nothing advances while the game is paused or once the run is over.
 */
#include "game/enemies/enemy_collision_damage.hpp"

#include "engine/physics/collider.hpp"
#include "game/actors/health.hpp"
#include "game/actors/player_tag.hpp"
#include "game/flow/game_manager.hpp"

namespace game {

void EnemyCollisionDamage::Init() {
    secondsSinceLastDamage = 0.f;
    canDamage = true;
    isTriggerEnter = false;
}

void EnemyCollisionDamage::FrameStep() {
    if (!isTriggerEnter || Time::Scale() <= 0.f || GameManager::RunIsOver()) return;

    if (canDamage) {
        canDamage = false;
        secondsSinceLastDamage = 0.f;
        if (playerHealth) {
            playerHealth->TakeDamage(configuration->calculateDamage(), StatisticIdentifierCollection::Enemy, 1.f);
        }
    } else {
        secondsSinceLastDamage += Time::Delta();
        canDamage = secondsSinceLastDamage >= static_cast<float>(configuration->collisionTimeout);
    }
}

void EnemyCollisionDamage::OnContact(Collider& other) {
    if (!IsPlayer(other.Host())) return;
    isTriggerEnter = true;
    playerHealth = other.Host().Get<Health>();
}

// The wait is kept when contact ends, so stepping away and back does not bring an early hit.
void EnemyCollisionDamage::OnContactEnd(Collider& other) {
    if (IsPlayer(other.Host())) isTriggerEnter = false;
}

}  // namespace game
