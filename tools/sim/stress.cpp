/*
 * Sets up a run with maximal equipment and then holds it at full load. Begin writes the run's
 * values, calls Sustain once for the wave, experience and health, and then loads the scene.
 * Sustain has to be called again before each frame, and it adds enemies only while an
 * EndlessWaveManager exists.
 */
#include "sim/stress.hpp"

#include "content/data/characters.hpp"
#include "content/data/items.hpp"
#include "content/data/weapons.hpp"
#include "game/enemies/enemy_pools.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/statistics_collector.hpp"
#include "game/waves/endless_wave_manager.hpp"

namespace sim::Stress {

using namespace game;

namespace {

/// Low enough for enemies to die all the time: the deaths cost as well as the crowd.
constexpr int waveLevel = 18;
constexpr int heroLevel = 100;
constexpr int hardDifficulty = 25;
constexpr int ampleHealth = 1000000;

}  // namespace

void Begin(const Options& options) {
    GameSettings& run = GameSettings::Instance();
    run.selectedCharacter = content::CharacterNamed(options.character);
    run.selectedWeapon = content::WeaponOf(WeaponTypeNamed(options.weapon));
    run.enemyHealthMultiplier = hardDifficulty;
    run.setInitialValues();
    StatisticsCollector::Init();

    for (Item* item : content::AllItems()) {
        if (!item->AsT4()) continue;
        item->Activate();
        run.collectedItems.emplace_back(item);
    }
    // Raises each percentage to at least 30 after the items are activated: 10 becomes 30, while 45
    // stays.
    for (int* element : {&run.electricDamagePercentage, &run.explosionDamagePercentage, &run.bleedingDamagePercentage,
                         &run.lightDamagePercentage, &run.fireDamagePercentage, &run.chaosDamagePercentage,
                         &run.thornAuraDamagePercentage, &run.freezingSlowdownPercentage}) {
        *element = std::max(*element, 30);
    }
    run.freezingAuraRadiusMultiplier = run.bleedingAuraRadiusMultiplier = run.thornAuraRadiusMultiplier = 2.f;
    run.level = heroLevel;
    run.projectileAmount = 9;
    run.projectilePenetration = 3;
    run.projectileSplitAmount = 3;
    run.SetMaxHealthPoints(ampleHealth);

    Sustain();
    Scene::Load("EndlessGame");
}

void Sustain() {
    GameSettings& run = GameSettings::Instance();
    run.waveLevel = waveLevel;
    run.SetXp(0);  // A level would stop the fight for its card.
    // Refills only below half: 499999 goes back to 1000000, while 500000 is left alone.
    if (run.HealthPoints() < ampleHealth / 2) run.SetHealthPoints(ampleHealth);

    EndlessWaveManager* director = EndlessWaveManager::Instance;
    if (!director) return;
    const EnemyBag kinds(director->enemySpawnObjects);
    // The body does not change enemiesAlive itself. The loop ends only if the calls in it raise
    // that number.
    while (director->enemiesAlive < run.maxEnemiesAlive) {
        const Enemy& kind = kinds.Draw();
        // The drawn enemy is only a pattern: its type picks the pool, and the pool supplies the
        // enemy that joins the fight.
        Enemy& enemy = EnemyPoolManager::Instance->GetPool(typeid(kind)).GetEnemy();
        enemy.Init(EnemyDirector::RandomPosition());
        director->Count(enemy);
    }
}

}  // namespace sim::Stress
