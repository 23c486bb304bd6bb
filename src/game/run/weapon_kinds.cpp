/*
 * Each weapon writes its bonus straight into the settings of the run. Most bonuses are added to
 * what is there, so a second call without a reset would stack them.
 */
#include "game/run/weapon_kinds.hpp"

#include "game/run/game_settings.hpp"

namespace game {

void LaserschwertWeapon::OnInit() {
    GameSettings& run = GameSettings::Instance();
    run.bleedingDamageMaxStacks += 2;
    run.lifeStealPercentage += 10;
    run.bleedingDamagePercentage += 10;
}

void ScytheWeapon::OnInit() {
    GameSettings& run = GameSettings::Instance();
    run.chaosProjectilesPerStack += 1;
    run.chaosMaxStacks += 1;
    run.healthRegenerationPerSecond += 2.f;
}

void ShurikenWeapon::OnInit() {
    GameSettings& run = GameSettings::Instance();
    run.projectileAmount += 4;
    run.movementSpeedPercentage += 20;
}

void SpearWeapon::OnInit() {
    GameSettings& run = GameSettings::Instance();
    run.projectilePenetration += 4;
    run.lightDamageTargets += 2;
}

void RapierWeapon::OnInit() {
    GameSettings& run = GameSettings::Instance();
    run.staminaRegenerationPerSecond += 1.5f;
    // The setter takes the new total, not the difference: a maximum of 5 is passed on as 10.
    run.SetMaxStaminaPoints(run.maxStaminaPoints + 5);
    run.criticalDamageProbability += 10;
}

void FaustGottesWeapon::OnInit() {
    GameSettings& run = GameSettings::Instance();
    run.electricChainTargets += 4;
    // Doubles whatever has been gathered so far, so 115 becomes 230, and a character's bonus added
    // earlier is doubled too.
    run.xpCollectionPercentage *= 2;
}

void FlamethrowerWeapon::OnInit() {
    GameSettings& run = GameSettings::Instance();
    run.fireDamagePercentage += 250;
    run.movementSpeedPercentage += 35;
    run.fireExpansionProbability += 25;
    // Assigned, not added: any earlier change to the radius is lost.
    run.fireExpansionRadius = 6.f;
}

}  // namespace game
