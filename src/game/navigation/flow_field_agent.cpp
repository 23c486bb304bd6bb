/*
 * Turns a wanted direction into movement by blending in noise and a push away from nearby enemies,
 * then easing the velocity towards the result. The grid only supplies the number that sets each
 * agent's noise apart.
 */
#include "game/navigation/flow_field_agent.hpp"

#include "engine/core/noise.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void FlowFieldAgent::CreateStep() {
    enemyLayer = Layer("Enemy");
    if (const Object* field = FindObject("FlowField")) {
        grid = field->Require<FlowFieldGrid>();
        seed = grid->NextAgentNumber();
    }
}

void FlowFieldAgent::Move(float moveSpeed, float acceleration, Vec2 directionNormalized) {
    Vec2 direction = (directionNormalized + Wobble()).Normalized();
    direction = (direction + Repulsion() * repulsionStrength).Normalized();
    // Closes a share of the gap per step: with a step of 0.02 and an acceleration of 10, a fifth
    // of it.
    velocity = Lerp(velocity, direction * moveSpeed, Clamp01(Time::physicsStep * acceleration));
    Host().SetPosition(Host().Position() + velocity * Time::physicsStep);
}

// The noise is not centred on 0, so the wobble leans a little up and to the right.
Vec2 FlowFieldAgent::Wobble() const {
    const float time = Time::Now() + static_cast<float>(seed);
    return Vec2{Perlin(time, 0.f), Perlin(0.f, time)} * 0.2f;
}

Vec2 FlowFieldAgent::Repulsion() const {
    const Vec2 position = Host().Position();
    Vec2 sum;
    for (const Collider& neighbor : Physics::OverlapCircle(position, repulsionRadius, enemyLayer)) {
        if (&neighbor.Host() == &Host()) continue;
        const Vec2 away = position - neighbor.Host().Position();
        const float distance = away.Length();
        // The first division gives the unit vector, the second weakens it with distance: a
        // neighbour at 0.5 pushes with 2.
        if (distance > 0.f) sum += away / distance / distance;
    }
    return sum;
}

}  // namespace game
