#include "support/sparring.hpp"

#include "content/enemies/enemies.hpp"
#include "game/combat/attack.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/enemy_collision_damage.hpp"
#include "game/run/statistics_collector.hpp"

namespace support {

using namespace game;

namespace {

ArenaSetup Armed(ArenaSetup setup, WeaponType weapon) {
    setup.weapon = weapon;
    setup.enemyHealthMultiplier = 100'000;
    return setup;
}

}  // namespace

Sparring::Sparring(WeaponType weapon, ArenaSetup setup) : Arena(Armed(std::move(setup), weapon)) {
    run().knockBackRangePercentage = 0;
    StepFrames();
}

Object& Sparring::AddDummy(Vec2 offset) {
    Object& dummy = Instantiate(content::EnemyTemplate("EnemyBase"));
    const Vec2 middle = dummy.Child("Enemy")->LocalPosition();
    dummy.Require<Enemy>().Init(Player().Child("Center")->Position() + offset - middle);
    dummy.Require<Enemy>().Stopped = true;
    dummy.Require<EnemyCollisionDamage>().SetEnabled(false);
    return dummy;
}

void Sparring::StrikeOnce(float thenWait) {
    Attack& attack = *Player().GetInChildren<Attack>();
    attack.TimeSinceLastAttack = 100.f;
    if (!StepUntil([&] { return attack.TimeSinceLastAttack < 1.f; }, 1.f)) Log::Error("the weapon never struck");
    attack.TimeSinceLastAttack = -infinity;
    Step(thenWait);
}

int Sparring::HealthLost(const Object& enemy) {
    const auto& health = enemy.Require<EnemyHealth>();
    return health.GetMaxHealthPoints() - health.GetHealthPoints();
}

int Sparring::Dealt(const DamageType& type) { return ToInt(StatisticsCollector::FindStatistics(type).StatisticsValue); }

}  // namespace support
