/*
 * Times one physics step with 95 walkers and 500 shots, all of them trigger circles. The walkers
 * query for neighbours and move themselves, while the shots fly by their rigid bodies and return
 * to the middle once they are far out.
 */
#include <benchmark/benchmark.h>

#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

/// Circles the middle and looks for its neighbours, as a chasing enemy does.
struct Walker : Component {
    void PhysicsStep() override {
        const Vec2 position = Host().Position();
        for (Collider& other : Physics::OverlapCircle(position, 0.3f, Host().GetLayer())) {
            benchmark::DoNotOptimize(&other);
        }
        // A step along the tangent, so the distance from the middle hardly grows: from 10 to about
        // 10.0003.
        Host().SetPosition(position + position.Perpendicular().Normalized() * 0.08f);
    }
};

/// Flies out from the middle, and is then switched off and on as by a pool.
struct Shot : Component {
    void PhysicsStep() override {
        // At speed 20, a shot from the middle needs 0.75 seconds to get this far.
        if (Host().Position().Length() < 15.f) return;
        Host().SetActive(false);
        Host().Teleport({});
        Host().SetActive(true);
    }
};

void PhysicsStepOfAFullFight(benchmark::State& state) {
    // Declared before the loop that refers to it, so it is destroyed after it.
    PhysicsSystem physics;
    Loop loop;
    loop.Add(physics);
    Physics::SetLayersMeet("Walkers", "Shots");

    // A fixed seed, so every run starts from the same crowd.
    RandomStream random(1);
    const auto add = [&](Layer layer, float radius) -> Object& {
        Object& object = Object::Create("Thing", random.InsideUnitCircle() * 15.f);
        object.SetLayer(layer);
        object.Add<CircleCollider>(radius).trigger = true;
        return object;
    };
    for (int i = 0; i < 95; ++i) add("Walkers", 0.7f).Add<Walker>();
    for (int i = 0; i < 500; ++i) {
        Object& shot = add("Shots", 0.4f);
        shot.Add<Shot>();
        shot.Add<RigidBody>().velocity = shot.Position().Normalized() * 20.f;
    }

    for (auto _ : state) loop.Frame(Time::physicsStep);
}
BENCHMARK(PhysicsStepOfAFullFight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
