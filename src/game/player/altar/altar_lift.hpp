/// An altar answers the player who stands on its pad: its top rises, a ring grows, and the weapon is theirs.
#pragma once

#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

class AltarLift : public Component {
public:
    void StartMovement(Vec2 from, Vec2 to);

    /// Left empty, these are the children "Top" and "Shadow". The ring is the shadow's child "Aura".
    Ref<Object> topPart, shadowPart;
    float liftHeight = 1.f;
    float liftDuration = 2.f;
    float auraScale = 2.f;
    /// A hint that is cleared once the weapon is taken. May be empty.
    Ref<Text> weaponsSelectorText;

private:
    void Prepare() override;
    void FrameStep() override;
    void OnContact(Collider& other) override;
    void OnContactEnd(Collider& other) override;

    void Move(bool up);
    Routine chooseWeapon();

    Ref<Object> auraTransform;
    Vec2 fromPosition, toPosition;
    Vec2 loweredPosition, raisedPosition;
    float moveTimer = 0.f;
    bool isMoving = false;
    bool isMovingUp = false;
    bool triggerEnter = false;
};

/// Turns a decoration clockwise.
class AltarRotation : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 90.f;

private:
    void FrameStep() override { Host().SetLocalRotation(Host().LocalRotation() - rotationSpeed * Time::Delta()); }
};

}  // namespace game
