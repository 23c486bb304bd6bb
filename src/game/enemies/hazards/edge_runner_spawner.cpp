/*
 * Each call picks an edge at random and a point on it, then a point on the facing edge, and starts
 * a routine for that pair. The routine shows the warning line, waits, and sends a runner along it.
 * Attacks share no state but the settings, so several can overlap.
 */
#include "game/enemies/hazards/edge_runner_spawner.hpp"

#include "engine/physics/rigid_body.hpp"
#include "game/enemies/hazards/hint_line.hpp"
#include "game/enemies/hazards/lease.hpp"

namespace game {

void EdgeRunnerSpawner::SpawnMultipleEdgeRunners(int count) {
    for (int i = 0; i < count; ++i) SpawnEdgeRunnerAttack();
}

void EdgeRunnerSpawner::SpawnEdgeRunnerAttack() {
    Edge edge{};
    const Vec2 start = GetRandomEdgePosition(edge);
    StartRoutine(SpawnEyeAfterWarning(start, GetRandomOppositeEdgePosition(edge)));
}

Vec2 EdgeRunnerSpawner::GetRandomEdgePosition(Edge& edge) const {
    edge = static_cast<Edge>(Random::Range(0, 4));
    return RandomPointOn(edge);
}

Vec2 EdgeRunnerSpawner::GetRandomOppositeEdgePosition(Edge edge) const {
    // Indexed by the value of `Edge`, so its order must follow the enum: Top is 2, and entry 2 is
    // Bottom.
    constexpr std::array opposites{Edge::Right, Edge::Left, Edge::Bottom, Edge::Top};
    return RandomPointOn(opposites[static_cast<std::size_t>(edge)]);
}

Vec2 EdgeRunnerSpawner::RandomPointOn(Edge edge) const {
    const Vec2 half{mapWidth / 2.f, mapHeight / 2.f};
    if (edge == Edge::Left || edge == Edge::Right) {
        return {edge == Edge::Left ? -half.x : half.x, Random::Range(-half.y, half.y)};
    }
    return {Random::Range(-half.x, half.x), edge == Edge::Top ? half.y : -half.y};
}

Routine EdgeRunnerSpawner::SpawnEyeAfterWarning(Vec2 start, Vec2 end) {
    const Lease<HintLine> warning;
    warning->Init(start, end, laneWidth);
    co_await Seconds(warningTime);

    const Vec2 direction = Direction(start, end);
    // An angle of 0 points right, so a runner heading right is turned by -90 degrees, which brings
    // its top to the front.
    const Ref<Object> runner = Instantiate(edgeRunnerTemplate, start, direction.Angle() - 90.f, &Host());
    runner->Require<RigidBody>().velocity = direction * eyeSpeed;

    const Rect field = Rect::Around({}, {mapWidth, mapHeight});
    // At 12 units a second a frame of 1/60 s covers 0.2 units and can step over the 0.1 radius;
    // leaving the field then ends the loop, as the end lies on its border.
    do {
        const float covered = Distance(start, runner->Position()) / Distance(start, end);
        // The line shrinks from behind: 10 units into a path of 50, its first point is a fifth of
        // the way along.
        warning->Line().points.front() = Lerp(start, end, Clamp01(covered));
        co_await NextFrame();
    } while (runner && Distance(runner->Position(), end) > 0.1f && field.Contains(runner->Position()));
    Destroy(runner);
}

}  // namespace game
