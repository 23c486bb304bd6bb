/*
 * Implements the perks as hooks that change the run or a damage multiplier. Vessamine borrows the
 * run's critical stats on a dash and gives them back in EndBuff, Orion picks a multiplier by the
 * cost of the grid cell underfoot, and Phoenix shifts two stats at the start.
 */
#include "game/player/characters.hpp"

#include "game/navigation/flow_field_grid.hpp"
#include "game/run/game_settings.hpp"

namespace game {
namespace {

void ShowCritAura(bool show) {
    static const Symbol anchorName{"AuraAnchor"};
    static const Symbol auraName{"CritAura"};
    const Object* anchor = FindObject(anchorName);
    if (Object* aura = anchor ? anchor->Child(auraName) : nullptr) aura->SetActive(show);
}

}  // namespace

void Vessamine::OnDash() {
    dashBuffTimer = 0.f;
    // A dash during the buff just restarts the timer. Saving again would store the raised values
    // as the real ones and make them permanent.
    if (std::exchange(dashBuffActive, true)) return;

    GameSettings& run = GameSettings::Instance();
    savedAtReset = run.ResetCount();
    criticalHitChance = std::exchange(run.criticalDamageProbability, 100);
    criticalDamagePercentage = run.criticalDamagePercentage;
    // A bonus of 50 becomes 200; a very large one stops at the limit instead of overflowing.
    run.criticalDamagePercentage = SaturatingMultiply(criticalDamagePercentage, 4);
}

void Vessamine::OnDashUpdate() {
    if (!dashBuffActive) return;
    dashBuffTimer += Time::Delta();
    ShowCritAura(true);
    if (dashBuffTimer >= buffSeconds || savedAtReset != GameSettings::Instance().ResetCount()) EndBuff();
}

void Vessamine::EndBuff() {
    // Several hooks can end the buff, and a second call must not restore old values.
    if (!std::exchange(dashBuffActive, false)) return;
    dashBuffTimer = 0.f;
    ShowCritAura(false);

    // A reset misses this hook when another character was picked in the middle of the buff.
    GameSettings& run = GameSettings::Instance();
    // After a reset the saved values belong to the previous run and must not overwrite the new
    // ones.
    if (savedAtReset != run.ResetCount()) return;
    run.criticalDamageProbability = criticalHitChance;
    run.criticalDamagePercentage = criticalDamagePercentage;
}

void Orion::OnPositionCheck(const Object& player) {
    FlowFieldGrid* grid = FlowFieldGrid::Instance;
    const bool inTallGrass = grid && grid->GetCellFromWorldPosition(player.Position()).cost > 1.f;

    // Just short of 2, where every floating number would be marked as critical.
    damageMultiplier = inTallGrass ? 1.999f : 0.666f;
}

void Phoenix::OnInit() {
    GameSettings::Instance().addLuck(50);
    GameSettings::Instance().addXpPercentage(-65);
}

}  // namespace game
