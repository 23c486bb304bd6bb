/// The rewards of a run. Most items add to stats; those of tier 4 hook into the fight instead.
#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"
#include "game/run/item_deltas.hpp"

namespace game {

class ItemT4;

class ItemTier : public Asset {
public:
    int tierLevel = 0;
    Color tierColor;
};

struct StatDelta {
    StatsType stat;
    float value;
};

/// Largest first; equal ones keep their order.
std::vector<StatDelta> SortedByValue(std::vector<StatDelta> deltas);

class Item : public Asset, public ItemDeltas {
public:
    /// Rebuilds `description` and the list of deltas. Whoever loads an item calls it once.
    virtual void UpdateDescription();
    /// The deltas that are not zero, in the order in which they are applied.
    const std::vector<StatDelta>& GetStatsTypeValues();

    /// Applies the deltas. Recording the item and paying for it is up to the caller.
    void Activate() const;

    virtual ItemT4* AsT4() { return nullptr; }

    Sprite sprite;
    Color color;
    Ref<const ItemTier> tier;
    std::string title;
    /// One line for each stat.
    std::string description;

protected:
    std::vector<StatDelta> StatsTypeValues;
};

/// Combat runs the hook of each moment on every collected tier-4 item, so an item collected twice acts twice.
class ItemT4 : public Item {
public:
    ItemT4* AsT4() final { return this; }

    virtual void chaosAppliesBleeding(Collider& /*enemy*/) {}
    virtual void chaosAppliesElectric(Collider& /*enemy*/) {}
    /// Never run: items of this kind act by being counted.
    virtual void increaseLifesteal() {}
    virtual void electricAppliesBleeding(Object& /*enemy*/) {}
    virtual void lightAppliesElectric(Object& /*enemy*/) {}
    virtual void lightAppliesChaos(Object& /*enemy*/) {}
    virtual void explosionAppliesElectric(Collider& /*enemy*/) {}
    /// When a burning enemy dies.
    virtual void explosionAppliesFire(Object& /*enemy*/) {}
    virtual void criticalAppliesHeal() {}

    /// The health that this item adds to every lifesteal.
    virtual int LifestealBonus() const { return 0; }
};

}  // namespace game
