/// The one road of damage, for the player and for enemies. Subclasses keep the points and decide about death.
#pragma once

#include "game/actors/bar.hpp"
#include "game/actors/shader_manager.hpp"
#include "game/run/damage_type.hpp"

namespace game {

class Health : public Component {
public:
    /// `damage` is before armour. `damageFactor` is the hit's strength against a plain one, and only shapes its number.
    /// Does nothing once the run is over.
    virtual void TakeDamage(int damage, const DamageType& damageType, float damageFactor);
    virtual void Die() = 0;

    virtual int GetMaxHealthPoints() const = 0;
    virtual int GetHealthPoints() const = 0;

    /// Heals the player by `lifeStealHP`, whatever `number` says.
    static void IncreasePlayerHealth(std::string number, Color color, float scale);
    /// The same, with a number that tells the amount.
    static void HealByLifesteal();
    static Color GetHitEffectColor() { return {1.5f, 1.5f, 1.5f, 1.f}; }

    Ref<Bar> healthBar;

protected:
    void Prepare() override { shaderManager = Host().Get<ShaderManager>(); }

    virtual void SetHealthPoints(int value) = 0;
    virtual void OnDamaged(int /*finalDamage*/) {}
    virtual int CalculateDamageWithArmor(int damage) const = 0;

    void ShowHealth();

private:
    static constexpr float onHitDuration = 0.25f;

    void ShowDamage(int damage, const DamageType& damageType, float damageFactor) const;
    Routine Flash();

    Ref<ShaderManager> shaderManager;
};

}  // namespace game
