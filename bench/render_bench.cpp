/*
 * Measures the renderer offscreen in two ways: steady frames full of sprites whose materials all
 * differ, and a complete start up to the first picture. Both call `Finish` inside the timed part,
 * so its wait counts too.
 */
#include <benchmark/benchmark.h>

#include "engine/app/app.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

/// Every sprite is in view and has a wobble, a flash and a dissolve of its own.
void SpritesWithOwnParameters(benchmark::State& state) {
    App app({.window = WindowMode::Offscreen});
    Object::Create("Camera").Add<Camera>(12.f);
    for (int i = 0; i < state.range(0); ++i) {
        Object& object = Object::Create("Sprite", {Random::Range(-21.f, 21.f), Random::Range(-12.f, 12.f)});
        // A reference to the renderer's own material, so the values set below reach this sprite.
        Material& material = object.Add<SpriteRenderer>(Sprites::Disc(), Sorting{}, Material::EnemyShader()).material;
        material.distorsionScale = Random::Range(1.f, 3.f);
        material.distorsionStrength = Random::Range(0.01f, 0.03f);
        material.hitEffectAmount = Random::Value();
        material.dissolveAmount = Random::Value();
    }

    // The first frame is drawn before timing, to keep one-time costs out of the steady frames.
    app.Frame(0.f);
    for (auto _ : state) {
        app.Frame(1.f / 60.f);
        RenderSystem::Current()->Finish();
    }
    // A count far below the number of sprites shows that sprites with different parameters still
    // share draw calls.
    state.counters["draw_calls"] = RenderSystem::Current()->DrawCalls();
}
BENCHMARK(SpritesWithOwnParameters)->Arg(3000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// From nothing to the first picture.
void RendererStart(benchmark::State& state) {
    for (auto _ : state) {
        // Lives for one iteration only, so taking the app down is timed along with starting it.
        App app({.window = WindowMode::Offscreen});
        Object::Create("Camera").Add<Camera>();
        Object::Create("Sprite").Add<SpriteRenderer>(Sprites::Disc());
        app.Frame(0.f);
        RenderSystem::Current()->Finish();
    }
}
BENCHMARK(RendererStart)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
