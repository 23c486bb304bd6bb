/*
 * Puts together what each melee weapon does on a hit: its `Prepare` fills the lists of damage
 * modifiers and debuff dealers, and `PlaySound` steps through its sounds. `CarriedBonus` adds an
 * amount to the run's settings and later takes it out again.
 */
#include "game/combat/melee_kinds.hpp"

#include "game/combat/base_damage.hpp"
#include "game/combat/debuff_dealers.hpp"
#include "game/combat/electric_chain.hpp"
#include "game/combat/explosion.hpp"
#include "game/combat/light_damage.hpp"
#include "game/services/sound.hpp"

namespace game {
namespace {

/// On a blade the explosion comes before the chain; on a projectile it comes after.
void AppendMeleeDamage(StepsOf<DamageModifier<MeleeWeapon>>& modifiers) {
    using T = MeleeWeapon;
    // The plain blow comes first, so blasts, chains and beams follow once its damage has been
    // dealt.
    modifiers.Append<BaseDamage<T>, Explosion<T>, ElectricChain<T>, LightDamage<T>>();
}

}  // namespace

void CarriedBonus::Lend() {
    GameSettings& run = GameSettings::Instance();
    (run.*add)(amount);
    // Remembered so that `TakeBack` can tell whether the settings were reset in between.
    lentAtReset = run.ResetCount();
}

void CarriedBonus::TakeBack() {
    GameSettings& run = GameSettings::Instance();
    // If 10 was lent at count 3 and the count is still 3, 10 is taken off again. At count 4 the
    // settings have been reset since, and subtracting would cut into values that the bonus is no
    // longer part of.
    if (run.ResetCount() == lentAtReset) (run.*add)(-amount);
}

void Laserschwert::PlaySound() { PlayInTurn(Sound::LaserschwertOnHit1, 4, currentHitIndex); }

// `Append` adds to what is already there, so running this twice on one weapon would double its
// effects.
void Laserschwert::Prepare() {
    AppendMeleeDamage(damageModifiers);
    debuffDealers.Append<BleedingDebuff, StunDebuff, KnockBackDebuff, ChaosDebuff, FireDebuff>();
}

void Rapier::PlaySound() { PlayInTurn(Sound::Rapier1, 4, currentHitIndex); }

void Rapier::Prepare() {
    AppendMeleeDamage(damageModifiers);
    debuffDealers.Append<BleedingDebuff, StunDebuff, KnockBackDebuff, ChaosDebuff, FireDebuff>();
}

void Scythe::PlaySound() { PlayInTurn(Sound::ScytheOnHit1, 4, currentHitIndex); }

void Scythe::Prepare() {
    AppendMeleeDamage(damageModifiers);
    debuffDealers.Append<BleedingDebuff, StunDebuff, KnockBackDebuff, ChaosDebuff, FireDebuff>();
}

// Shares the sounds of `Scythe`.
void BullHelmet::PlaySound() { PlayInTurn(Sound::ScytheOnHit1, 4, currentHitIndex); }

void BullHelmet::Prepare() {
    AppendMeleeDamage(damageModifiers);
    // Unlike the other weapons here, this one has no `FireDebuff`, so its hits add no fire
    // whatever the run's fire stat is.
    debuffDealers.Append<BleedingDebuff, StunDebuff, KnockBackDebuff, ChaosDebuff>();
}

}  // namespace game
