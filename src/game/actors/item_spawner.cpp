/*
 * Lays a random item on the ground and applies it once the player touches it. The spawner narrows
 * the catalogue by tier, instantiates the pickup template and hands the pickup its item, which the
 * pickup then needs for its picture, its effect and the run's record.
 */
#include "game/actors/item_spawner.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/actors/player_tag.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void ItemPickup::Prepare() {
    auto& picture = Host().Require<SpriteRenderer>();
    picture.sprite = itemConfiguration->sprite;
    picture.color = itemConfiguration->color;
}

void ItemPickup::OnContact(Collider& other) {
    // Destruction may still be pending when another contact arrives; the doomed check keeps the
    // item from being activated twice.
    if (!IsPlayer(other.Host()) || Host().IsDoomed()) return;
    itemConfiguration->Activate();
    GameSettings::Instance().collectedItems.push_back(itemConfiguration);
    Destroy(Host());
}

void ItemSpawner::SpawnByLevel(const Object& place) const {
    // Integer division steps the tier: level 9 gives 1, level 10 gives 2, level 47 gives 5, capped
    // to 3.
    const int topTier = std::min(GameSettings::Instance().level / 10 + 1, 3);
    std::vector<Ref<Item>> candidates = scriptableItems;
    std::erase_if(candidates,
                  [&](Item* item) { return item->tier->tierLevel <= 0 || item->tier->tierLevel > topTier; });
    Spawn(candidates, place, 10.f);
}

void ItemSpawner::Spawn(const std::vector<Ref<Item>>& candidates, const Object& place, float lifetime) const {
    if (candidates.empty()) return;
    Object& pickup = Instantiate(pickupTemplate, place.Position(), place.Rotation());
    pickup.Require<ItemPickup>().itemConfiguration = candidates[Random::Index(candidates.size())];
    Destroy(pickup, lifetime);
}

}  // namespace game
