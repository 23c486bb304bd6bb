/*
 * Runs endless mode on two kinds of clock. PhysicsStep adds up timers for enemy groups, explosions
 * and the wave level, while two routines started at creation send edge runners and raise their
 * number and pace. Both routines share the edge runner count and the waiting range, so each
 * increase takes effect at the next wait or send. Room links the groups to the limit on living
 * enemies, and the edge runners and explosions do not consult it.
 */
#include "game/waves/endless_wave_manager.hpp"

#include "game/enemies/hazards/edge_runner_spawner.hpp"
#include "game/enemies/hazards/explosion_spawner.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void EndlessWaveManager::CreateStep() {
    // An object that fails the claim stops here, so the run's counters are not reset again and no
    // second set of spawners or routines starts.
    if (!ClaimInstance(Instance, *this)) return;
    Current = this;

    GameSettings& run = GameSettings::Instance();
    run.OnLevelUp.Subscribe(*this, [] { GameManager::Instance->WavePause(); });
    edgeRunnerSpawnerInstance = Instantiate(edgeRunnerSpawnerTemplate).Require<EdgeRunnerSpawner>();
    explosionSpawnerInstance = Instantiate(explosionSpawnerTemplate).Require<ExplosionSpawner>();

    run.xpCollectionPercentage = 650;
    run.killCount = 0;
    enemiesAlive = 0;
    ShowCounts();

    spawnableEnemies = EnemyBag(enemySpawnObjects);
    currentCountEdgeRunner = startCountEdgeRunner;
    StartRoutine(SpawnLoop());
    StartRoutine(IncreaseCountRoutine());
}

void EndlessWaveManager::PhysicsStep() {
    timerEnemySpawn += Time::Delta();
    waveLevelTimer += Time::Delta();
    timerExplosion += Time::Delta();

    if (waveLevelTimer >= timeForWaveLevelIncrease) {
        waveLevelTimer = 0.f;
        ++GameSettings::Instance().waveLevel;
    }
    if (timerEnemySpawn >= SpawnTime) {
        timerEnemySpawn = 0.f;
        // The timer restarts even when the arena is full, so a group that finds no room is
        // dropped, not saved up.
        if (Room() > 0 && !spawnableEnemies.IsEmpty()) SpawnEnemy();
    }
    TossForExplosion();
    ShowCounts();

    if (spawnLerpTimerEdgeRunner < spawnLerpDuration) spawnLerpTimerEdgeRunner += Time::Delta();
    // After 30 seconds this gives 0.375, and from 60 seconds on it stays at 0.25. The clamp
    // absorbs the last step, which can carry the timer past the duration.
    SpawnTime = 0.5f - 0.25f * Clamp01(spawnLerpTimerEdgeRunner / spawnLerpDuration);
}

int EndlessWaveManager::Room() const { return GameSettings::Instance().maxEnemiesAlive - enemiesAlive; }

void EndlessWaveManager::SpawnEnemy() { StartRoutine(ShowHintAndSpawn(RandomPosition())); }

Routine EndlessWaveManager::ShowHintAndSpawn(Vec2 position) {
    PlaySpawnSound(position);
    const Enemy& kind = spawnableEnemies.Draw();
    // This is no coroutine: the sound, the draw and the cap on the group's size are settled at the
    // call. Draw needs a bag with something in it, which PhysicsStep checks first.
    return SpawnGroup(kind, position, std::min(kind.configuration->calculateSpawnAmount(), Room()));
}

void EndlessWaveManager::TossForExplosion() {
    // One explosion in the count means a wait of 5 seconds, five mean 1 second. After the wait
    // each step tosses a coin, and a lost toss leaves the timer running, so the next step tries
    // again.
    if (timerExplosion < 5.f / static_cast<float>(currentCountExplosion) || Random::Value() > 0.5f) return;
    timerExplosion = 0.f;
    currentCountExplosion = std::min(currentCountExplosion + 1, maxCountExplosion);
    explosionSpawnerInstance->SpawnExplosionNearPlayer(playerTransform);
}

void EndlessWaveManager::ShowCounts() {
    if (!killCountText) return;
    enemiesAliveText->text = Format("Enemies alive: {}", enemiesAlive);
    killCountText->text = std::to_string(GameSettings::Instance().killCount);
}

Routine EndlessWaveManager::SpawnLoop() {
    while (true) {
        co_await Seconds(Random::Range(currentMinTimeEdgeRunner, currentMaxTimeEdgeRunner));
        SpawnEdgeRunners();
    }
}

void EndlessWaveManager::SpawnEdgeRunners() {
    edgeRunnerSpawnerInstance->SpawnMultipleEdgeRunners(currentCountEdgeRunner);
}

Routine EndlessWaveManager::IncreaseCountRoutine() {
    // With the default values the shortest wait reaches 8 seconds after 4 rounds, the longest
    // reaches 15 after 8, and the routine ends after 15 rounds with 20 edge runners.
    while (currentCountEdgeRunner < maxCountEdgeRunner) {
        co_await Seconds(30.f);
        ++currentCountEdgeRunner;
        currentMaxTimeEdgeRunner = std::max(15.f, currentMaxTimeEdgeRunner - 2.f);
        currentMinTimeEdgeRunner = std::max(8.f, currentMinTimeEdgeRunner - 2.f);
    }
}

}  // namespace game
