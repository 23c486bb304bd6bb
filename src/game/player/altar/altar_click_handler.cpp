/*
 * Turns a click into a weapon choice. The pointer's screen position becomes a world point through
 * the main camera, and the collider found there leads to the altar component on its object.
 * Whether the weapon can be taken is decided in AltarWeaponChoice, not here.
 */
#include "game/player/altar/altar_click_handler.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/player/altar/altar_weapon_choice.hpp"
#include "game/services/audio_manager.hpp"

namespace game {

void AltarClickHandler::EnableStep() {
    clickAction->Enable();
    pointerAction->Enable();
    clickAction->performed.Subscribe(*this, &AltarClickHandler::OnClick);
    // OverlapPoint filters by this mask, so a click on colliders of other layers ends silently.
    altarLayerMask = Layer("NonWalkable");
}

void AltarClickHandler::DisableStep() {
    clickAction->performed.Unsubscribe(*this);
    clickAction->Disable();
}

void AltarClickHandler::OnClick(const InputContext&) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Collider* hit = Physics::OverlapPoint(camera->ScreenToWorld(pointerAction->Value()), altarLayerMask);
    if (!hit) return;

    // Also for a locked altar, and for anything else on the layer.
    AudioManager::Instance->Play(Sound::CharacterSwitch);
    if (AltarWeaponChoice* altar = hit->Host().Get<AltarWeaponChoice>()) altar->ChooseWeapon();
}

}  // namespace game
