/*
 * Drives an enemy through its states and turns its modifiers into movement. Init begins a life,
 * and each physics step then picks a state, executes it and turns the art towards the player.
 * States move the enemy through Move or Walk, and both take their speed from the same calculation,
 * so stuns, slows and ground cost apply to either. Init needs the references that CreateStep
 * fetches.
 */
#include "game/enemies/enemy.hpp"

#include "engine/physics/collider.hpp"
#include "game/actors/player_tag.hpp"
#include "game/actors/shader_manager.hpp"
#include "game/enemies/enemy_collision_damage.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/navigation/flow_field_agent.hpp"
#include "game/services/enemy_helper.hpp"
#include "game/services/map_manager.hpp"
#include "game/services/platform_checker.hpp"

namespace game {

void Enemy::CreateStep() {
    AddTransitions(transitions);
    shaderManager = Host().Require<ShaderManager>();
    flowFieldAgent = Host().Require<FlowFieldAgent>();
    player = FindPlayer();
}

void Enemy::Init(Vec2 spawnPoint) {
    Host().Teleport(spawnPoint);
    // Cleared before the first state is entered, so that values set by its Enter survive, and
    // nothing carries over from a former life.
    Stunned = Stopped = false;
    SlowPercentage = AccelerationPercentage = 0.f;

    currentState = &FirstState();
    currentState->Enter();

    shaderManager->initEnemy();
    Host().Require<EnemyHealth>().Init();
    Host().Require<EnemyCollisionDamage>().Init();
    Host().SetTag(EnemyHelper::activeEnemyTag);
    SwitchColliderState(true);
}

void Enemy::PhysicsStep() {
    KeepToArena();
    if (!player) return;

    // Chosen before executing, so a newly entered state already acts in this step.
    ChooseState();
    if (currentState) currentState->Execute();

    // The art looks to the left.
    Host().SetLocalScale({player->Position().x > Host().Position().x ? -1.f : 1.f, 1.f});
}

void Enemy::KeepToArena() {
    if (MapManager::OutOfBounds(Host().Position(), -5.f, -5.f)) Destroy(Host());
}

void Enemy::ChooseState() {
    const auto deciding = std::ranges::find_if(transitions, [](const auto& each) { return each.Condition(); });
    // The order of the list is the priority. If the first match is the current state, it goes on
    // without a new Enter, and later matches are not considered. If no condition holds, the state
    // also stays.
    if (deciding == transitions.end() || &deciding->NextState == currentState) return;

    if (currentState) currentState->Exit();
    currentState = &deciding->NextState;
    currentState->Enter();
}

void Enemy::Move() {
    const FlowFieldCell& cell = CurrentCell();
    // Mobile devices head straight for the player and ignore the direction of the flow field. The
    // cell's cost still applies to the speed.
    const Vec2 direction = PlatformChecker::isMobileDevice() ? towardsPlayer() : cell.direction.Normalized();
    flowFieldAgent->Move(CalculateMovementSpeed(cell), configuration->acceleration, direction);
}

void Enemy::Walk(Vec2 direction) {
    Host().SetPosition(Host().Position() + direction * CalculateMovementSpeed() * Time::physicsStep);
}

float Enemy::CalculateMovementSpeed(const FlowFieldCell& cell) const {
    if (Stunned || Stopped) return 0.f;
    // The percentages add up: a slow of 30 and an acceleration of 50 give 120, so a chase speed of
    // 2 on a cell of cost 2 becomes 1.2. The floor of 0 keeps a slow above 100 from reversing the
    // movement.
    const float percentage = std::max(100.f - SlowPercentage + AccelerationPercentage, 0.f);
    return percentage / 100.f * configuration->chaseSpeed / cell.cost;
}

float Enemy::CalculateMovementSpeed() const { return CalculateMovementSpeed(CurrentCell()); }

const FlowFieldCell& Enemy::CurrentCell() const {
    return flowFieldAgent->Grid().GetCellFromWorldPosition(Host().Position());
}

void Enemy::SwitchColliderState(bool state) {
    Host().ForEachInChildren<Collider>([state](Collider& collider) { collider.SetEnabled(state); });
}

Vec2 Enemy::towardsPlayer() const { return player ? Direction(Host().Position(), player->Position()) : Vec2{}; }

// Infinity without a player, so a test for being within some range fails.
float Enemy::DistanceToPlayer() const { return player ? Distance(Host().Position(), player->Position()) : infinity; }

ShaderManager& Enemy::GetShaderManager() const { return *shaderManager; }

FlowFieldAgent& Enemy::GetFlowFieldAgent() const { return *flowFieldAgent; }

}  // namespace game
