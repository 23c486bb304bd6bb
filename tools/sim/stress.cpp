#include "sim/stress.hpp"

#include "content/data/characters.hpp"
#include "content/data/items.hpp"
#include "content/data/weapons.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/statistics_collector.hpp"

namespace sim::Stress {

using namespace game;

namespace {

/// Enemies of this level come faster than the hero kills them, and still die: both the crowd and the deaths cost.
constexpr int waveLevel = 150;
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
    for (int* element : {&run.electricDamagePercentage, &run.explosionDamagePercentage, &run.bleedingDamagePercentage,
                         &run.lightDamagePercentage, &run.fireDamagePercentage, &run.chaosDamagePercentage,
                         &run.thornAuraDamagePercentage, &run.freezingSlowdownPercentage}) {
        *element = std::max(*element, 30);
    }
    run.freezingAuraRadiusMultiplier = run.bleedingAuraRadiusMultiplier = run.thornAuraRadiusMultiplier = 2.f;
    run.projectileAmount = 9;
    run.projectilePenetration = 3;
    run.projectileSplitAmount = 3;
    run.xpPercentage = 0;  // A level would stop the fight for its card.
    run.SetMaxHealthPoints(ampleHealth);

    Sustain();
    Scene::Load("EndlessGame");
}

void Sustain() {
    GameSettings& run = GameSettings::Instance();
    run.waveLevel = waveLevel;
    if (run.HealthPoints() < ampleHealth / 2) run.SetHealthPoints(ampleHealth);
}

}  // namespace sim::Stress
