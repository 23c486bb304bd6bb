/// Sends out one summoning shot for each group on entry, and then stands idle.
#pragma once

#include "game/enemies/enemy.hpp"
#include "game/enemies/enemy_position.hpp"

namespace game {

class SpawnEnemyState : public EnemyState {
public:
    SpawnEnemyState(Enemy& owner, std::vector<EnemyPosition> groups, Template shot)
        : EnemyState(owner), enemiesToSpawn(std::move(groups)), spawnProjectileTemplate(std::move(shot)) {}

    void Enter() override;
    void Exit() override {}
    void Execute() override {}

private:
    std::vector<EnemyPosition> enemiesToSpawn;
    Template spawnProjectileTemplate;
};

}  // namespace game
