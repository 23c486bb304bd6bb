// How long the player waits for a first picture.

#include <benchmark/benchmark.h>

#include <optional>

#include "engine/render/render_system.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

void Show(support::GameFixture& game, const char* scene) {
    game.Enter(scene);
    game.StepFrames();
    RenderSystem::Current()->Finish();
}

/// All that `main` does up to the title's first picture, though off screen. Only the first start in a process has to
/// load the graphics driver, so there is one, and it is best run alone.
void StartToTitle(benchmark::State& state) {
    std::optional<support::GameFixture> game;
    for (auto _ : state) Show(game.emplace(AppOptions{.window = WindowMode::Offscreen, .audio = true}), "MainMenu");
}
BENCHMARK(StartToTitle)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Takes one scene down, builds the next and draws it.
void SceneChange(benchmark::State& state, const char* from, const char* to) {
    support::Arena game({.scene = from, .waves = true, .app = {.window = WindowMode::Offscreen}});
    for (auto _ : state) {
        state.PauseTiming();
        Show(game, from);
        state.ResumeTiming();
        Show(game, to);
    }
}

void FiveTimes(benchmark::internal::Benchmark* change) {
    change->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(SceneChange, MenuToTutorial, "MainMenu", "Tutorial")->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, MenuToGame, "MainMenu", "Game")->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, GameToBoss, "Game", "Boss")->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, BossToEndless, "Boss", "EndlessGame")->Apply(FiveTimes);
BENCHMARK_CAPTURE(SceneChange, EndlessToMenu, "EndlessGame", "MainMenu")->Apply(FiveTimes);

}  // namespace
}  // namespace game
