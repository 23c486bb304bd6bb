/*
 * Restarts the timer on every entry, but leaves a visual that is already playing alone.
 */
#include "game/enemies/debuffs/debuff.hpp"

#include "engine/render/particle_system.hpp"

namespace game {

void Debuff::Enter(Enemy&) {
    if (debuffVisual && !debuffVisual->IsPlaying()) debuffVisual->Play();
    DebuffTimer = 0.f;
}

void Debuff::Exit(Enemy&) {
    if (debuffVisual) debuffVisual->Stop();
}

}  // namespace game
