/// Sends runners from one edge of a field to the opposite one, each after a line has shown its path. Runners and lines
/// go when the spawner does.
#pragma once

#include "game/prelude.hpp"

namespace game {

class EdgeRunnerSpawner : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };

    /// Of the warning line, and so of a runner.
    static constexpr float laneWidth = 5.f;

    void SpawnMultipleEdgeRunners(int count);

    /// Carries a rigid body and its own contact damage. Its top leads.
    Template edgeRunnerTemplate;
    float warningTime = 1.5f;
    float eyeSpeed = 12.f;
    /// The field is centred on the origin.
    float mapWidth = 50.f;
    float mapHeight = 50.f;

private:
    void SpawnEdgeRunnerAttack();
    Vec2 GetRandomEdgePosition(Edge& edge) const;
    Vec2 GetRandomOppositeEdgePosition(Edge edge) const;
    Vec2 RandomPointOn(Edge edge) const;
    Routine SpawnEyeAfterWarning(Vec2 start, Vec2 end);
};

}  // namespace game
