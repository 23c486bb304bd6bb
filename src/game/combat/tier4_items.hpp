/// The items of tier 4. Each links two effects of the fight by overriding one hook, and does nothing while the
/// run lacks the element that it would apply.
#pragma once

#include "game/run/item.hpp"

namespace game {

/// Describes itself with a fixed sentence in place of a list of stats.
class LinkingItem : public ItemT4 {
public:
    // The sentence is assigned after the base call, so it replaces any text that the base puts
    // there.
    void UpdateDescription() final {
        ItemT4::UpdateDescription();
        description = sentence;
    }

protected:
    // Only the pointer is kept, so the text must outlive the item. The string literals passed
    // below last for the whole program.
    explicit LinkingItem(const char* text) : sentence(text) {}

private:
    const char* sentence;
};

// ChaosProjectile calls the hook for each enemy it hits, after the damage. Every item in the run's
// list gets the call, so this one and ChaosAppliesElectric can both act on the same hit.
struct ChaosAppliesBleeding final : LinkingItem {
    ChaosAppliesBleeding() : LinkingItem("Your chaos projectiles apply 1 bleeding stack to each enemy they hit.") {}
    void chaosAppliesBleeding(Collider& enemy) override;
};

struct ChaosAppliesElectric final : LinkingItem {
    ChaosAppliesElectric()
        : LinkingItem("Your chaos projectiles apply electric damage to the current and next closest target.") {}
    void chaosAppliesElectric(Collider& enemy) override;
};

// The hook names no enemy and passes no amount; how much is healed is decided in Health.
struct CriticalAppliesHeal final : LinkingItem {
    CriticalAppliesHeal() : LinkingItem("Your critical hits heal you for 1 HP.") {}
    void criticalAppliesHeal() override;
};

struct ElectricAppliesBleeding final : LinkingItem {
    ElectricAppliesBleeding() : LinkingItem("Your electric chains apply 1 bleeding stack to each enemy they hit.") {}
    void electricAppliesBleeding(Object& enemy) override;
};

// Takes the collider of the enemy, from which the electric chain sets out.
struct ExplosionAppliesElectric final : LinkingItem {
    ExplosionAppliesElectric()
        : LinkingItem("Your explosions apply electric damage to the current and next closest target.") {}
    void explosionAppliesElectric(Collider& enemy) override;
};

// The hook detonates an explosion at the enemy's position, and adds no fire debuff itself. It
// needs fire and explosion damage in the run.
struct ExplosionAppliesFire final : LinkingItem {
    ExplosionAppliesFire() : LinkingItem("Burning enemies explode on death.") {}
    void explosionAppliesFire(Object& enemy) override;
};

// Answers with a constant instead of reacting to an event, so it has no element to check.
struct IncreaseLifesteal final : LinkingItem {
    IncreaseLifesteal() : LinkingItem("Increases your Lifesteal by 1 HP.") {}
    int LifestealBonus() const override { return 1; }
};

struct LightAppliesChaos final : LinkingItem {
    LightAppliesChaos() : LinkingItem("Your light beams apply 1 chaos stack when they hit an enemy.") {}
    void lightAppliesChaos(Object& enemy) override;
};

// Shares its electric step with the chaos and explosion items, but has to look up the enemy's
// collider first.
struct LightAppliesElectric final : LinkingItem {
    LightAppliesElectric()
        : LinkingItem("Your light beams apply electric damage to the current and next closest target.") {}
    void lightAppliesElectric(Object& enemy) override;
};

}  // namespace game
