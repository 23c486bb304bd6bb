/// The scene's item catalogue, and items that lie on the ground to be walked over.
#pragma once

#include "game/run/item.hpp"

namespace game {

class ItemPickup : public Component {
public:
    Ref<Item> itemConfiguration;

private:
    void Prepare() override;
    void OnContact(Collider& other) override;
};

class ItemSpawner : public Component {
public:
    static inline Ref<ItemSpawner> Instance;

    /// Drops one item for ten seconds; tiers 2 and 3 come with levels 10 and 20. The game deals cards instead.
    void SpawnByLevel(const Object& place) const;

    std::vector<Ref<Item>> scriptableItems;
    Template pickupTemplate;

private:
    void CreateStep() override { ClaimInstance(Instance, *this); }
    void Spawn(const std::vector<Ref<Item>>& candidates, const Object& place, float lifetime) const;
};

}  // namespace game
