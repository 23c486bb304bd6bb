/// The base of all enemies: a state machine that runs in every physics step. A kind lists its transitions, and the
/// first whose condition holds decides the state.
///
/// Its object also carries a `ShaderManager`, a `FlowFieldAgent`, an `EnemyHealth` and an `EnemyCollisionDamage`.
#pragma once

#include <vector>

#include "game/enemies/enemy_configuration.hpp"
#include "game/enemies/enemy_state.hpp"

namespace game {

class FlowFieldAgent;
struct FlowFieldCell;
class ShaderManager;

class Enemy : public Component {
public:
    /// Starts a new life at that point. Whoever places or reuses an enemy calls this.
    virtual void Init(Vec2 spawnPoint);

    /// One steered step towards the player.
    void Move();
    /// One step straight along a unit vector, without steering.
    void Walk(Vec2 direction);
    float CalculateMovementSpeed(const FlowFieldCell& cell) const;
    float CalculateMovementSpeed() const;
    void SwitchColliderState(bool state);

    /// None once the player is gone. The enemy then stands still.
    Object* Player() const { return player; }
    /// A unit vector; zero when the player is gone or on the same spot.
    Vec2 towardsPlayer() const;
    float DistanceToPlayer() const;

    EnemyConfiguration& Configuration() const { return *configuration; }
    ShaderManager& GetShaderManager() const;
    FlowFieldAgent& GetFlowFieldAgent() const;
    const std::vector<EnemyTransition>& GetTransitions() const { return transitions; }
    /// None before `Init` or the first transition.
    EnemyState* CurrentState() const { return currentState; }

    void CreateStep() override;
    void PhysicsStep() override;

    Ref<EnemyConfiguration> configuration;

    // Debuffs write these.
    bool Stunned = false;
    float SlowPercentage = 0.f;
    // The enemy's own states write these.
    bool Stopped = false;
    float AccelerationPercentage = 0.f;

protected:
    virtual EnemyState& FirstState() = 0;
    virtual void AddTransitions(std::vector<EnemyTransition>& list) = 0;
    /// An ordinary enemy that has strayed far outside is removed.
    virtual void KeepToArena();

private:
    void ChooseState();
    const FlowFieldCell& CurrentCell() const;

    std::vector<EnemyTransition> transitions;
    EnemyState* currentState = nullptr;
    Ref<Object> player;
    Ref<ShaderManager> shaderManager;
    Ref<FlowFieldAgent> flowFieldAgent;
};

}  // namespace game
