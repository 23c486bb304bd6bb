/*
 * Builds the item catalogue in two passes over one file: first the four tiers, then the items,
 * each of which points to its tier. An item's class depends on its tier, and its stats are read
 * through the field table of `ItemDeltas`, so that table decides which keys count.
 */
#include "content/data/items.hpp"

#include "content/data/data_file.hpp"
#include "game/combat/tier4_items.hpp"

namespace content {
namespace {

// Writer and reader of a tier both take the path from here, so they cannot drift apart: level 4 is
// "Tiers/4".
std::string TierPath(int level) { return Format("Tiers/{}", level); }

void ReadTier(JsonReader& row) {
    const int level = row.Int("level", 1, 4);
    auto& tier = Resources::Add<ItemTier>(TierPath(level));
    tier.tierLevel = level;
    tier.tierColor = row.HexColor("color");
}

// The overloads let the type of a stat choose how it is read. A missing key gives 0 or false, so
// an item lists only the stats that it changes.
void ReadDelta(JsonReader& stats, std::string_view key, int& delta) { delta = stats.Int(key, -1000, 1000, 0); }
void ReadDelta(JsonReader& stats, std::string_view key, float& delta) {
    delta = stats.Float(key, -1000.f, 1000.f, 0.f);
}
void ReadDelta(JsonReader& stats, std::string_view key, bool& delta) { delta = stats.Bool(key, false); }

std::unique_ptr<Item> MakeEffect(const std::string& effect) {
    if (effect == "ChaosAppliesBleeding") return std::make_unique<ChaosAppliesBleeding>();
    if (effect == "ChaosAppliesElectric") return std::make_unique<ChaosAppliesElectric>();
    if (effect == "CriticalAppliesHeal") return std::make_unique<CriticalAppliesHeal>();
    if (effect == "ElectricAppliesBleeding") return std::make_unique<ElectricAppliesBleeding>();
    if (effect == "ExplosionAppliesElectric") return std::make_unique<ExplosionAppliesElectric>();
    if (effect == "ExplosionAppliesFire") return std::make_unique<ExplosionAppliesFire>();
    if (effect == "IncreaseLifesteal") return std::make_unique<IncreaseLifesteal>();
    if (effect == "LightAppliesChaos") return std::make_unique<LightAppliesChaos>();
    if (effect == "LightAppliesElectric") return std::make_unique<LightAppliesElectric>();
    throw std::invalid_argument("no effect is called " + effect);
}

void ReadItem(JsonReader& row) {
    const int level = row.Int("tier", 1, 4);
    // Tier 4 must name an effect, which picks the class. For tiers 1 to 3 the key is not read and
    // a plain `Item` is made.
    std::unique_ptr<Item> item = level == 4 ? row.Lookup("effect", MakeEffect) : std::make_unique<Item>();
    item->tier = Resources::Load<ItemTier>(TierPath(level));
    item->title = row.String("title");
    item->sprite = row.Lookup("sprite", Sprites::Get);
    item->color = row.HexColor("color", Color::White());
    row.Nested("stats", [&](JsonReader& stats) {
        for (const ItemDeltas::Field& field : ItemDeltas::Fields()) {
            // `field.member` holds a pointer to an int, float or bool member, and the visit finds
            // the `ReadDelta` for it. The item is dereferenced first because `unique_ptr` has no
            // `->*`.
            std::visit([&](auto member) { ReadDelta(stats, field.key, (*item).*member); }, field.member);
        }
    });
    // Must follow the stats, so that the text can draw on their final values.
    item->UpdateDescription();
    // The last step, since the item is moved away here.
    row.Lookup("title", [&](const std::string& title) { Resources::Adopt("Items/" + title, std::move(item)); });
}

}  // namespace

void LoadItems() {
    ReadDataFile("items.json", [](JsonReader& file) {
        file.Each("tiers", ReadTier);
        // Checked between the passes, because `ReadItem` loads its tier by level.
        if (Resources::LoadAll<ItemTier>().size() != 4) file.Fail("tiers", "expected the levels 1 to 4");
        file.Each("items", ReadItem);
    });
}

std::vector<Item*> AllItems() { return Resources::LoadAll<Item>("Items"); }

}  // namespace content
