/// A summoning shot. It grows as it flies to its point, and lets its enemies out there. No director counts them.
#pragma once

#include <optional>

#include "game/enemies/enemy_position.hpp"

namespace game {

class SpawnEnemyProjectile : public Component {
public:
    void Init(EnemyPosition group);

    void FrameStep() override;

private:
    bool HasArrived() const;
    Routine Spawn(EnemyPosition group);

    std::optional<EnemyPosition> enemyPosition;
    bool hasSpawned = false;
    float scale = 2.f;
};

}  // namespace game
