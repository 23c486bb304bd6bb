/// What the two wave directors share: the counters that dying enemies change, and the way a group enters the arena.
#pragma once

#include "game/prelude.hpp"

namespace game {

class Enemy;

class EnemyDirector : public Component {
public:
    /// Seconds between a group's hints and its enemies.
    static constexpr float hintDuration = 1.f;

    /// The scene's director, which hears of killed bosses. A director sets it when it is created.
    static inline Ref<EnemyDirector> Current;

    /// Raises `enemiesAlive` until that enemy dies or is removed.
    void Count(Enemy& enemy);

    virtual void OnBossKilled(const Object& /*boss*/) { ++bossesKilled; }

    static Vec2 RandomPosition();
    static bool IsVisibleToCamera(Vec2 worldPosition);

    /// Bosses and summoned enemies are not among them.
    int enemiesAlive = 0;
    int bossesKilled = 0;

protected:
    /// Silent when the place is out of sight.
    static void PlaySpawnSound(Vec2 center);
    /// Shows hints around the centre, and then lets out and counts that many enemies of the same class as `kind`.
    Routine SpawnGroup(const Enemy& kind, Vec2 center, int amount);
};

}  // namespace game
