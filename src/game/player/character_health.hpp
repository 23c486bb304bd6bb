/// The player's health. The points themselves live in the run, so that items and heals need no reference to this.
#pragma once

#include "engine/render/camera_rig.hpp"
#include "engine/render/volume.hpp"
#include "game/actors/health.hpp"

namespace game {

class CharacterHealth final : public Health {
public:
    static constexpr float MaxVignetteByHealth = 0.7f;
    static constexpr float MinVignetteByHealth = 0.f;

    /// The share of a hit that the armour lets through.
    static float ReductionFactor();

    void TakeDamage(int damage, const DamageType& damageType, float damageFactor) override;
    /// Ends the run.
    void Die() override;

    int GetMaxHealthPoints() const override;
    int GetHealthPoints() const override;

    void Prepare() override;
    void FrameStep() override;

    // With these, every hit would pulse the screen and shake the camera. The game leaves both unset on purpose.
    Ref<ChromaticAberration> chromaticAberration;
    Ref<ImpulseSource> impulseSource;

private:
    static constexpr float chromaticDuration = 0.25f;

    void SetHealthPoints(int value) override;
    void OnDamaged(int finalDamage) override;
    int CalculateDamageWithArmor(int damage) const override;

    void FindVignette();
    void Refill() { SetHealthPoints(GetMaxHealthPoints()); }
    void Regenerate();
    void DarkenEdges();
    Routine PulseScreen();

    RoutineHandle chromaticRoutine;
    float healthRegenTimer = 0.f;
    Ref<Volume> postProcessingVolume;
    Ref<Vignette> vignette;
};

}  // namespace game
