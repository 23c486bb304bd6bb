#include <benchmark/benchmark.h>

#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"

namespace engine {
namespace {

class Drifter : public Component {
    void PhysicsStep() override { Host().SetPosition(Host().Position() + Vec2{0.01f, 0.f}); }
    void FrameStep() override { benchmark::DoNotOptimize(Host().Position()); }
};

/// A hundred busy objects beside so many that wait in a pool.
void FrameWithPooledObjects(benchmark::State& state) {
    Loop loop;
    const Template drifter("Drifter", [](Object& self) { self.Add<Drifter>(); });
    for (int i = 0; i < 100; ++i) Instantiate(drifter);
    for (int i = 0; i < state.range(0); ++i) Instantiate(drifter).SetActive(false);

    for (auto _ : state) loop.Frame(0.02f);
}
BENCHMARK(FrameWithPooledObjects)->Arg(0)->Arg(5000);

}  // namespace
}  // namespace engine
