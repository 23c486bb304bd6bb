/*
 * Raises the altar while the player touches it and lowers it afterwards. Contact events set a
 * start, a goal and a timer, and FrameStep turns these into the position of the top and the size
 * of the ring. A routine started on contact takes the weapon after a short wait.
 */
#include "game/player/altar/altar_lift.hpp"

#include "engine/physics/collider.hpp"
#include "game/actors/player_tag.hpp"
#include "game/player/altar/altar_weapon_choice.hpp"
#include "game/services/audio_manager.hpp"

namespace game {

void AltarLift::Prepare() {
    if (!topPart) topPart = Host().Child("Top");
    if (!shadowPart) shadowPart = Host().Child("Shadow");

    if (topPart) {
        loweredPosition = topPart->LocalPosition();
        raisedPosition = loweredPosition + Vec2{0.f, liftHeight};
    }
    if (shadowPart) auraTransform = shadowPart->Child("Aura");
    if (auraTransform) auraTransform->SetLocalScale({});
}

void AltarLift::OnContact(Collider& other) {
    if (!IsPlayer(other.Host())) return;
    Move(true);
    AudioManager::Instance->Play(Sound::Altar);
    triggerEnter = true;
    StartRoutine(chooseWeapon());
}

void AltarLift::OnContactEnd(Collider& other) {
    if (!IsPlayer(other.Host())) return;
    triggerEnter = false;
    Move(false);
}

void AltarLift::Move(bool up) {
    isMovingUp = up;
    // Starting from the current position lets the top turn round halfway without a jump.
    if (topPart) StartMovement(topPart->LocalPosition(), up ? raisedPosition : loweredPosition);
}

void AltarLift::StartMovement(Vec2 from, Vec2 to) {
    fromPosition = from;
    toPosition = to;
    moveTimer = 0.f;
    isMoving = true;
}

void AltarLift::FrameStep() {
    if (!isMoving || !topPart) return;
    moveTimer += Time::Delta();
    const float t = Clamp01(moveTimer / liftDuration);
    topPart->SetLocalPosition(Lerp(fromPosition, toPosition, t));
    // With a duration of 2 and a scale of 2, half a second gives t = 0.25: the ring is at 0.5 when
    // rising and at 1.5 when sinking.
    if (auraTransform) auraTransform->SetLocalScale(Vec2::All((isMovingUp ? t : 1.f - t) * auraScale));
}

Routine AltarLift::chooseWeapon() {
    co_await Seconds(0.5f);
    // Stepping off during the wait clears the flag, so merely crossing the pad takes nothing.
    if (!triggerEnter) co_return;
    Host().Require<AltarWeaponChoice>().ChooseWeapon();
    if (weaponsSelectorText) weaponsSelectorText->text.clear();
}

}  // namespace game
