/// Hurts the player on contact, and again at an interval while they touch. Enemies, shots and hazards all carry one.
#pragma once

#include "game/enemies/enemy_configuration.hpp"

namespace game {

class Health;

class EnemyCollisionDamage : public Component {
public:
    EnemyCollisionDamage() = default;
    explicit EnemyCollisionDamage(EnemyConfiguration& tuning) : configuration(tuning) {}

    /// The next contact hits at once.
    void Init();

    void FrameStep() override;
    void OnContact(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    Ref<EnemyConfiguration> configuration;

private:
    bool canDamage = true;
    bool isTriggerEnter = false;
    Ref<Health> playerHealth;
    float secondsSinceLastDamage = 0.f;  // only counts while they touch
};

}  // namespace game
