/// Directs the endless mode, which has no waves: everything comes faster and stronger until the player falls.
/// Each level gained opens the item choice.
#pragma once

#include "engine/ui/text.hpp"
#include "game/enemies/enemy_director.hpp"
#include "game/waves/enemy_bag.hpp"

namespace game {

class EdgeRunnerSpawner;
class ExplosionSpawner;

class EndlessWaveManager : public EnemyDirector {
public:
    static inline Ref<EndlessWaveManager> Instance;

    std::vector<WaveLevel::EnemySpawnObject> enemySpawnObjects;
    Ref<Object> playerTransform;
    Template edgeRunnerSpawnerTemplate;
    Template explosionSpawnerTemplate;
    /// Both are written only when the first is set.
    Ref<Text> killCountText, enemiesAliveText;

    float timeForWaveLevelIncrease = 2.f;
    /// Seconds between groups; rewritten in every step.
    float SpawnTime = 0.f;
    int startCountEdgeRunner = 5;
    int maxCountEdgeRunner = 20;
    int maxCountExplosion = 15;

private:
    /// Seconds over which the groups come to twice their rate.
    static constexpr float spawnLerpDuration = 60.f;

    void CreateStep() override;
    void PhysicsStep() override;

    int Room() const;
    void SpawnEnemy();
    Routine ShowHintAndSpawn(Vec2 position);
    void TossForExplosion();
    void ShowCounts();

    Routine SpawnLoop();
    void SpawnEdgeRunners();
    Routine IncreaseCountRoutine();

    EnemyBag spawnableEnemies;
    float timerEnemySpawn = 0.f;
    float spawnLerpTimerEdgeRunner = 0.f;
    float waveLevelTimer = 0.f;

    Ref<EdgeRunnerSpawner> edgeRunnerSpawnerInstance;
    int currentCountEdgeRunner = 0;
    float currentMinTimeEdgeRunner = 15.f;
    float currentMaxTimeEdgeRunner = 30.f;

    Ref<ExplosionSpawner> explosionSpawnerInstance;
    int currentCountExplosion = 1;
    float timerExplosion = 0.f;
};

}  // namespace game
