/*
 * Times whole frames, game step and drawing together, in an offscreen arena filled with enemies of
 * four kinds. The player's upgrades and the enemies are set up first, and half a second is played
 * before timing starts.
 */
#include <benchmark/benchmark.h>

#include "content/enemies/enemies.hpp"
#include "engine/render/render_system.hpp"
#include "game/enemies/enemy.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

/// Rules and picture of a 1280 x 720 frame, with so many enemies in view under a hail of shurikens and lightning.
void DrawnFightFrame(benchmark::State& state) {
    // The huge health keeps the enemies from dying, so the load stays the same from the first
    // frame to the last.
    support::Arena arena({.enemyHealthMultiplier = 10000, .app = {.window = WindowMode::Offscreen}});
    arena.frameSeconds = 1.f / 60.f;
    arena.run().addProjectile(4);
    arena.run().addAttackSpeed(100);
    arena.run().addElectricDamage(50);
    arena.run().addArmor(100000);

    constexpr const char* kinds[] = {"EnemyBase", "EnemyBat", "EnemyBrawler", "EnemyRange"};
    for (int i = 0; i < state.range(0); ++i) {
        // The kinds take turns: of 95 enemies, 24 are of each of the first three and 23 of the
        // last.
        Enemy& enemy = Instantiate(content::EnemyTemplate(kinds[i % std::size(kinds)])).Require<Enemy>();
        enemy.Init({Random::Range(-20.f, 20.f), Random::Range(-10.f, 12.f)});
    }
    arena.Step(0.5f);

    for (auto _ : state) {
        arena.StepFrames();
        RenderSystem::Current()->Finish();
    }
    state.counters["draw_calls"] = RenderSystem::Current()->DrawCalls();
    state.counters["quads"] = RenderSystem::Current()->QuadCount();
}
BENCHMARK(DrawnFightFrame)
    ->Arg(95)
    ->Iterations(120)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
