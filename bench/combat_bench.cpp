// A crowded fight in the real arena, without drawing.

#include <benchmark/benchmark.h>

#include "content/enemies/enemies.hpp"
#include "game/combat/ranged_attack.hpp"
#include "game/enemies/enemy.hpp"
#include "game/run/attack_manager.hpp"
#include "support/sparring.hpp"

namespace game {
namespace {

constexpr int enemyCount = 95;
constexpr int projectileCount = 500;

/// The enemies chase a player who runs in circles, and the air is kept full of shuriken. With an argument of 1, every
/// hit also brings every element.
void FrameWith95EnemiesAnd500Projectiles(benchmark::State& state) {
    support::Sparring arena;
    GameSettings& run = arena.run();
    run.armor = 1'000'000;
    run.rangePercentage = 300;
    run.projectilePenetration = 1;
    run.explosionDamagePercentage = run.electricDamagePercentage = run.lightDamagePercentage =
        run.bleedingDamagePercentage = run.fireDamagePercentage = run.chaosDamagePercentage =
            10 * static_cast<int>(state.range());

    std::vector<Object*> enemies;
    for (int i = 0; i < enemyCount; ++i) {
        enemies.push_back(&Instantiate(content::EnemyTemplate("EnemyBase")));
        enemies.back()->Require<Enemy>().Init(Random::InsideUnitCircle() * 25.f);
    }

    auto& attack = *arena.Player().GetInChildren<RangedAttack>();
    auto& pool = ShurikenPool::Instance->objectPool;
    pool.Stock(2 * projectileCount);
    const std::size_t spare = pool.CountInactive() - projectileCount;

    const auto frame = [&] {
        arena.PushStick(Control::PadLeftStick, Vec2::FromAngle(Time::Now() * 45.f));
        // Those that have arrived start again, as the next wave would.
        for (Object* enemy : enemies) {
            if (Distance(enemy->Position(), attack.Host().Position()) > 4.f) continue;
            enemy->Require<Enemy>().Init(Vec2::FromAngle(Random::Range(0.f, 360.f)) * 25.f);
        }
        while (pool.CountInactive() > spare) {
            attack.SpawnProjectile(Vec2::FromAngle(Random::Range(0.f, 360.f)), *attack.spawnPoint);
        }
        arena.StepFrames();
    };

    for (int i = 0; i < 200; ++i) frame();
    const int dealtBefore = support::Sparring::Dealt(StatisticIdentifierCollection::Base);
    for (auto _ : state) frame();

    const int hits = (support::Sparring::Dealt(StatisticIdentifierCollection::Base) - dealtBefore) /
                     AttackManager::calculateBaseDamage();
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FrameWith95EnemiesAnd500Projectiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
