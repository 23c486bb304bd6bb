/// The player's side of the auras: which of them exist, how large they are, and that they stay on the player. What
/// they do is up to the enemies, which look for their colliders.
#pragma once

#include "game/prelude.hpp"

namespace game {

/// An aura is on as soon as its element is part of the build, and grows with its radius stat.
class AuraAnchorController final : public Component {
public:
    void CacheValues();
    void CacheValues(int bleed, int freeze, int thorn, float bleedMultiplier, float freezeMultiplier,
                     float thornMultiplier);
    void UpdateAuras();

    void Prepare() override;
    void FrameStep() override;

    // Each may be missing.
    Ref<Object> bleedAuraAnchor;
    Ref<Object> freezeAuraAnchor;
    Ref<Object> thornAuraAnchor;

private:
    bool StatsChanged() const;

    // The stats for which the auras were last laid out.
    int lastBleed = 0;
    float lastBleedMultiplier = 0.f;
    int lastFreeze = 0;
    float lastFreezeMultiplier = 0.f;
    int lastThorn = 0;
    float lastThornMultiplier = 0.f;
};

/// Keeps its distance to the player without turning with them.
class AuraAnchorFollower final : public Component {
public:
    void Prepare() override;
    void LateStep() override;

    Ref<Object> characterTransform;

private:
    Vec2 offset;
};

}  // namespace game
