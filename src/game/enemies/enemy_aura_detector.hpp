/// Looks for the player's auras at the enemy's feet, and lets each do its work.
#pragma once

#include "game/prelude.hpp"

namespace game {

class DebuffController;
class EnemyHealth;

class EnemyAuraDetector : public Component {
public:
    void ApplySlow();
    void ApplyBleeding();
    void ApplyThornDamage();
    void RemoveBleeding() { bleedingTimer = 0.f; }
    void RemoveThorn() { thornTimer = 0.f; }

    void Prepare() override;
    void PhysicsStep() override;

    LayerMask auraLayerMask;

private:
    float bleedingTimer = 0.f;
    float thornTimer = 0.f;
    Ref<DebuffController> debuffController;
    Ref<EnemyHealth> health;
};

}  // namespace game
