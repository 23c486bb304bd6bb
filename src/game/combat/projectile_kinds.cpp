/*
 * Puts together the pipeline of each kind of projectile and plays its sounds. Prepare fills four
 * lists, which Projectile runs in the order of appending: the distance steps in every physics
 * step, and on a hit the damage, the expansion and then the debuffs. The kinds share their flight
 * rules and differ in their extra damage steps and debuffs.
 */
#include "game/combat/projectile_kinds.hpp"

#include "game/combat/base_damage.hpp"
#include "game/combat/debuff_dealers.hpp"
#include "game/combat/electric_chain.hpp"
#include "game/combat/explosion.hpp"
#include "game/combat/light_damage.hpp"
#include "game/combat/projectile_modifiers.hpp"
#include "game/services/audio_manager.hpp"

namespace game {
namespace {

/// All four fly by the same rules.
template <class T>
void AppendFlightRules(StepsOf<ProjectileExpansionModifier<T>>& expansion,
                       StepsOf<ProjectileDistanceModifier<T>>& distance) {
    // The split must come before the penetration, which may end the flight: the projectile would
    // then be back in its pool, and Take could hand it out as its own splinter.
    expansion.template Append<ProjectileSplit<T>, ProjectilePenetration<T>>();
    // The return sets IsReturning at the end of the range, so the distance step behind it leaves
    // the projectile flying. The other way round, the flight would end before it could turn.
    distance.template Append<ProjectileReturn<T>, ProjectileDistance<T>>();
}

}  // namespace

void Shuriken::EnableStep() { AudioManager::Instance->Play(Sound::ShurikenOnRelease1); }
void Shuriken::PlaySound() { PlayInTurn(Sound::ShurikenOnHit1, 4, currentHitIndex); }

void Shuriken::Prepare() {
    using T = Shuriken;
    damageModifiers.Append<BaseDamage<T>, ElectricChain<T>, Explosion<T>, LightDamage<T>>();
    AppendFlightRules(expansionModifiers, distanceModifiers);
    debuffDealers.Append<BleedingDebuff, ChaosDebuff, FireDebuff, FreezeDebuff>();
}

void Spear::EnableStep() { AudioManager::Instance->Play(Sound::SpearOnRelease1); }
void Spear::PlaySound() { PlayInTurn(Sound::SpearOnHit1, 4, currentHitIndex); }

void Spear::Prepare() {
    using T = Spear;
    damageModifiers.Append<BaseDamage<T>, ElectricChain<T>, Explosion<T>, LightDamage<T>>();
    AppendFlightRules(expansionModifiers, distanceModifiers);
    debuffDealers.Append<BleedingDebuff, ChaosDebuff, FireDebuff>();
}

void FlameThrower::EnableStep() { AudioManager::Instance->Play(Nth(Sound::Flamethrower1, Random::Range(0, 4))); }
void FlameThrower::PlaySound() { PlayInTurn(Sound::FlamethrowerOnHit, 3, currentHitIndex); }

void FlameThrower::Prepare() {
    using T = FlameThrower;
    damageModifiers.Append<BaseDamage<T>, ElectricChain<T>, Explosion<T>, LightDamage<T>, FlamethrowerModifier>();
    AppendFlightRules(expansionModifiers, distanceModifiers);
    debuffDealers.Append<BleedingDebuff, ChaosDebuff, FireDebuff, FreezeDebuff>();
}

void FaustGottes::PlaySound() { PlayInTurn(Sound::FaustGottesOnHit1, 3, currentHitIndex); }

void FaustGottes::Prepare() {
    using T = FaustGottes;
    damageModifiers.Append<BaseDamage<T>, ElectricChain<T>, Explosion<T>, FaustGottesModifier, LightDamage<T>>();
    AppendFlightRules(expansionModifiers, distanceModifiers);
    debuffDealers.Append<BleedingDebuff, ChaosDebuff, FireDebuff, StunDebuff>();
}

// The burst appears at the enemy's position, not the projectile's. No handle to the copy is kept
// here, so its removal is up to the effect.
void FlamethrowerModifier::ApplyDamage(Collider& other, FlameThrower&) {
    Instantiate(Resources::LoadTemplate(effectPath), other.Host().Position(), 0.f);
}

void FaustGottesModifier::ApplyDamage(Collider& other, FaustGottes&) {
    Instantiate(Resources::LoadTemplate(effectPath), other.Host().Position(), 0.f);
}

}  // namespace game
