/*
 * The player's first contact replaces the seed head with a burst of particles; the `triggered`
 * flag makes later contacts do nothing.
 */
#include "game/arena/pollen_trigger.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/actors/player_tag.hpp"

namespace game {

void PollenTrigger::OnContact(Collider& other) {
    if (triggered || !IsPlayer(other.Host())) return;
    triggered = true;

    // Read before the seed head is destroyed. Without one, the burst appears at the trigger
    // itself.
    const Vec2 position = pollenObject ? pollenObject->Position() : Host().Position();
    Destroy(pollenObject);
    if (pollenEffectTemplate) Instantiate(pollenEffectTemplate, position, 0.f).Require<ParticleSystem>().Play();
}

}  // namespace game
