/*
 * Mirrors the run's aura stats in the scene. The controller compares the stats with its cached
 * copy each frame and lays the three auras out again when one has changed. The follower works
 * separately: it notes its offset from the character at the start and restores it in LateStep.
 */
#include "game/player/aura_anchor.hpp"

#include "game/run/game_settings.hpp"

namespace game {
namespace {

// A percentage of zero or less hides the anchor and its first child. The scale is set even then,
// so a hidden aura already has its size when it is switched on.
void LayOut(Object* anchor, int percentage, float radiusMultiplier) {
    if (!anchor) return;
    anchor->SetActive(percentage > 0);
    if (Object* visual = anchor->Children().First()) visual->SetActive(percentage > 0);
    // The size grows more slowly than the stat for moderate values: a multiplier of 1 gives 1.8^0
    // = 1, and 3 gives 1.8^1 = 1.8.
    anchor->SetLocalScale(Vec2::All(std::pow(1.8f, (radiusMultiplier - 1.f) * 0.5f)));
}

}  // namespace

void AuraAnchorController::Prepare() {
    CacheValues();
    UpdateAuras();
}

void AuraAnchorController::FrameStep() {
    if (!StatsChanged()) return;
    // Without the new copy, StatsChanged would stay true and the layout would run again each
    // frame.
    CacheValues();
    UpdateAuras();
}

bool AuraAnchorController::StatsChanged() const {
    const GameSettings& run = GameSettings::Instance();
    // A stat that affects the layout has to appear here, in CacheValues and in UpdateAuras, or its
    // changes go unnoticed.
    return run.bleedingDamagePercentage != lastBleed || run.freezingSlowdownPercentage != lastFreeze ||
           run.thornAuraDamagePercentage != lastThorn ||
           !Approximately(run.bleedingAuraRadiusMultiplier, lastBleedMultiplier) ||
           !Approximately(run.freezingAuraRadiusMultiplier, lastFreezeMultiplier) ||
           !Approximately(run.thornAuraRadiusMultiplier, lastThornMultiplier);
}

void AuraAnchorController::CacheValues() {
    const GameSettings& run = GameSettings::Instance();
    CacheValues(run.bleedingDamagePercentage, run.freezingSlowdownPercentage, run.thornAuraDamagePercentage,
                run.bleedingAuraRadiusMultiplier, run.freezingAuraRadiusMultiplier, run.thornAuraRadiusMultiplier);
}

void AuraAnchorController::CacheValues(int bleed, int freeze, int thorn, float bleedMultiplier, float freezeMultiplier,
                                       float thornMultiplier) {
    lastBleed = bleed;
    lastFreeze = freeze;
    lastThorn = thorn;
    lastBleedMultiplier = bleedMultiplier;
    lastFreezeMultiplier = freezeMultiplier;
    lastThornMultiplier = thornMultiplier;
}

void AuraAnchorController::UpdateAuras() {
    const GameSettings& run = GameSettings::Instance();
    LayOut(bleedAuraAnchor, run.bleedingDamagePercentage, run.bleedingAuraRadiusMultiplier);
    LayOut(freezeAuraAnchor, run.freezingSlowdownPercentage, run.freezingAuraRadiusMultiplier);
    LayOut(thornAuraAnchor, run.thornAuraDamagePercentage, run.thornAuraRadiusMultiplier);
}

void AuraAnchorFollower::Prepare() {
    if (characterTransform) offset = Host().Position() - characterTransform->Position();
    Host().GlideWith(characterTransform);
}

void AuraAnchorFollower::LateStep() {
    if (Time::Scale() <= 0.f || !characterTransform) return;
    Host().SetPosition(characterTransform->Position() + offset);
    // Cancels whatever turn a rotating parent would pass on.
    Host().SetRotation(0.f);
}

}  // namespace game
