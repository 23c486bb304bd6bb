/// The shots of enemies. They fly by their rigid body and hurt by their contact damage; a hit does not stop them.
#pragma once

#include "game/services/pool.hpp"

namespace game {

class EnemyProjectile : public Component {
public:
    static constexpr float lifetime = 6.f;

    void EnableStep() override;

protected:
    /// Waits, and then returns the shot to its pool.
    virtual Routine Release(float seconds);
};

/// The final boss's laser, which belongs to no pool.
class EnemyMayaProjectile : public EnemyProjectile {
protected:
    Routine Release(float seconds) override;
};

using EnemyProjectilePool = Pool<EnemyProjectile>;

}  // namespace game
