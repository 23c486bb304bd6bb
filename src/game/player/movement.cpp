#include "game/player/movement.hpp"

#include "game/flow/game_manager.hpp"
#include "game/navigation/flow_field_grid.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/map_manager.hpp"

namespace game {
namespace {

void RefillStamina() { GameSettings::Instance().SetStaminaPoints(GameSettings::Instance().maxStaminaPoints); }

/// The position is at the feet, so the upper wall leaves room for the whole figure.
Vec2 WithinWalls(Vec2 position) {
    return {MapManager::BoundValueWithOffset(position.x, 1.f, 1.f),
            MapManager::BoundValueWithOffset(position.y, 0.5f, 2.5f)};
}

}  // namespace

float Movement::calculateMovementSpeed() {
    return static_cast<float>(GameSettings::Instance().movementSpeedPercentage) * 8.f / 100.f;
}

void Movement::ShowStamina() {
    const GameSettings& run = GameSettings::Instance();
    if (staminaBar)
        staminaBar->ChangeFill(static_cast<float>(run.staminaPoints), static_cast<float>(run.maxStaminaPoints));
}

void Movement::Prepare() {
    rb = Host().Require<RigidBody>();
    rb->fence = Rect{WithinWalls(Vec2::All(-infinity)), WithinWalls(Vec2::All(infinity))};
    if (const Object* flowField = FindObject("FlowField")) grid = flowField->Get<FlowFieldGrid>();

    GameSettings::Instance().staminaChanged.Subscribe(*this, &Movement::ShowStamina);
    RefillStamina();
    GameManager::Instance->wavePauseAction.Subscribe(*this, RefillStamina);
}

void Movement::FrameStep() {
    movement = movementInput->Value().Normalized();
    RegenerateStamina();
    rb->velocity = movement * calculateMovementSpeed();
    KeepInsideArena();

    if (grid) grid->CalculateFlowField(grid->GetCellFromWorldPosition(rb->Position()));
    GameSettings::Instance().selectedCharacter->OnPositionCheck(Host());
}

void Movement::RegenerateStamina() {
    GameSettings& run = GameSettings::Instance();
    const float rate = run.staminaRegenerationPerSecond;

    // The timer also runs at full stamina, so the first point after a dash may come early.
    staminaRegenerationTimer += Time::Delta();
    if (rate <= 0.f || staminaRegenerationTimer < 1.f / rate) return;
    staminaRegenerationTimer = 0.f;
    run.SetStaminaPoints(run.staminaPoints + 1);
}

void Movement::KeepInsideArena() {
    // Only a dash ends outside. Walking stops at the fence, within the physics step, and so is drawn smoothly.
    rb->SetPosition(WithinWalls(rb->Position()));
}

}  // namespace game
