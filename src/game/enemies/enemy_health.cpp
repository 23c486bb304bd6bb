/*
 * Takes an enemy from its first hit point to its death and clears up after it. TakeDamage only
 * marks an enemy as out of health; the next FrameStep performs the death and raises the kill
 * count. Die leaves the XP, takes the enemy off its director's count and ends the debuffs before
 * the object is pooled or destroyed. Both damage and deaths stop once the run is over.
 */
#include "game/enemies/enemy_health.hpp"

#include "game/actors/xp.hpp"
#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/debuffs/debuffs.hpp"
#include "game/enemies/enemy_director.hpp"
#include "game/enemies/enemy_pools.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/statistics_collector.hpp"
#include "game/services/audio_manager.hpp"

namespace game {
namespace {

void RollLifesteal() {
    GameSettings& run = GameSettings::Instance();
    // A draw of exactly 0 must not heal a player without any lifesteal.
    if (Random::Value() > static_cast<float>(run.lifeStealPercentage) / 100.f || run.lifeStealPercentage <= 0) return;

    AudioManager::Instance->Play(Sound::Lifesteal);
    run.lifeStealHP = 1;
    // The heal is 1 plus the bonus of each item, so bonuses of 2 and 1 make 4. The sum starts
    // afresh at each success and has to be ready before the heal below.
    for (const ItemT4* item : run.GetItemT4List()) run.lifeStealHP += item->LifestealBonus();
    Health::HealByLifesteal();
}

}  // namespace

void EnemyHealth::Init() {
    health = maxHealth = configuration->calculateHealthPoints();
    noHealthLeft = false;
}

void EnemyHealth::CountFor(EnemyDirector& director) {
    // Leaves any earlier count first, so counting an enemy twice does not raise the number twice.
    LeaveCount();
    countedBy = director;
    ++director.enemiesAlive;
}

void EnemyHealth::TakeDamage(int damage, const DamageType& damageType, float damageFactor) {
    if (GameManager::RunIsOver()) return;

    Health::TakeDamage(damage, damageType, damageFactor);
    StatisticsCollector::Increase(damage, damageType);
    // Compared by address, so a copy of the base type would not trigger lifesteal.
    if (&damageType == &StatisticIdentifierCollection::Base) RollLifesteal();
    if (health <= 0) noHealthLeft = true;
}

void EnemyHealth::FrameStep() {
    if (!noHealthLeft || GameManager::RunIsOver()) return;

    // Cleared first, so one death is handled once.
    noHealthLeft = false;
    Die();
    ++GameSettings::Instance().killCount;
}

void EnemyHealth::Die() {
    LeaveXp();
    LeaveCount();
    EndDebuffs();

    Enemy& enemy = Host().Require<Enemy>();
    // Init sets the active tag and switches the colliders on again when the enemy is reused.
    Host().SetTag("Untagged");
    enemy.SwitchColliderState(false);
    if (pooled) {
        // Looked up by the enemy's exact class. A class without a pool makes this throw, so such
        // an enemy needs `pooled` to be false.
        EnemyPoolManager::Instance->GetPool(typeid(enemy)).ReleaseEnemy(enemy);
    } else {
        Destroy(Host());
    }
}

void EnemyHealth::OnRemoved() {
    // While a scene unloads, the director may be going away too, so its count is left alone.
    if (!Scene::IsUnloading()) LeaveCount();
}

void EnemyHealth::LeaveXp() const {
    const int xp = configuration->calculateXP();
    if (Scene::ActiveName() == "Game") {
        XpPool::Take().Init(Host().Position(), xp);
    } else if (Scene::ActiveName() == "EndlessGame") {
        // Without an orb there is no XP bonus either.
        GameSettings::Instance().AddXp(xp);
        Xp::showXPText(std::to_string(xp), Xp::textColor, 1.f);
    }
}

void EnemyHealth::EndDebuffs() {
    auto* debuffs = Host().GetInChildren<DebuffController>();
    if (!debuffs) return;

    // Asked before the debuffs are removed, since the items react to an enemy that dies burning.
    if (debuffs->ActiveDebuffOfType<Fire>()) {
        for (ItemT4* item : GameSettings::Instance().GetItemT4List()) item->explosionAppliesFire(Host());
    }
    debuffs->RemoveAllDebuffs();
}

bool EnemyHealth::IsCounted() const { return countedBy != nullptr; }

void EnemyHealth::LeaveCount() {
    // Forgets the director while lowering its count, so a death followed by the removal of the
    // object subtracts only once.
    if (EnemyDirector* director = std::exchange(countedBy, nullptr)) --director->enemiesAlive;
}

}  // namespace game
