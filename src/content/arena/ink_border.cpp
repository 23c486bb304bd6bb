// The ink all round the arena: its shore, and what stirs in it.

#include "content/arena/arena_parts.hpp"
#include "game/services/map_manager.hpp"

namespace content {
namespace {

/// Drives a sprite from the clock: `pose` gets the seconds since a moment of the sprite's own.
class Stirring : public Component {
public:
    using Pose = void (*)(SpriteRenderer&, float);

    explicit Stirring(Pose pose) : pose(pose) {}

private:
    void Prepare() override { sprite = Host().Require<SpriteRenderer>(); }
    void DrawStep() override { pose(*sprite, Time::Now() + phase); }

    Pose pose;
    float phase = Random::Looks().Range(0.f, 100.f);
    Ref<SpriteRenderer> sprite;
};

void Lap(SpriteRenderer& shore, float time) {
    shore.Host().SetLocalScale({1.f, 1.05f + 0.14f * std::sin(time * 0.9f)});
}

void Writhe(SpriteRenderer& tendril, float time) {
    tendril.Host().SetLocalRotation(14.f * std::sin(time * 1.1f));
    tendril.Host().SetLocalScale({1.f, 0.85f + 0.25f * std::sin(time * 0.7f)});
}

/// Opens, stares, blinks once, and is gone again for a while.
void Watch(SpriteRenderer& eyes, float time) {
    const float moment = std::fmod(time, 9.f);
    const float open = SmoothStep(std::min(moment, 5.f - moment) * 3.f) * Clamp01(std::abs(moment - 3.f) * 9.f);
    eyes.Host().SetLocalScale({1.f, open});
    eyes.color.a = 0.7f * open;
}

/// In the side's own space x runs along the shore and y points into the meadow.
void AddSide(Object& border, float turn) {
    constexpr float shoreSpacing = 4.f;
    constexpr Sorting shoreOrder{SortingLayer::Ground, GroundOrder::InkShore};
    RandomStream& random = Random::Looks();
    const float half = MapManager::maxBound();

    Object& side = border.AddChild("Side", Vec2{0.f, -half - 0.3f}.Rotated(turn));
    side.SetLocalRotation(turn);
    for (float x = shoreSpacing / 2.f - half; x < half; x += shoreSpacing) {
        const Vec2 root{x + random.Range(-1.5f, 1.5f), 0.f};
        if (random.Value() < 0.7f) {
            SpriteRenderer& tendril = AddArenaSprite(side, AnyOf("ink_tendril"), root, shoreOrder, Material::Unlit());
            tendril.flipX = random.Value() < 0.5f;
            tendril.Host().Add<Stirring>(Writhe);
        }
        AddArenaSprite(side, AnyOf("ink_edge"), {x, 0.f}, shoreOrder, Material::Unlit()).Host().Add<Stirring>(Lap);

        constexpr Sorting lifeOrder{SortingLayer::Ground, GroundOrder::InkLife};
        Object& eyes = border.AddChild("Watcher", side.LocalToWorld().Point({root.x, -random.Range(2.f, 11.f)}));
        eyes.SetLocalScale(Vec2::All(random.Range(0.6f, 1.3f)));
        AddArenaSprite(eyes, "ink_eyes", {}, lifeOrder, Material::Unlit()).Host().Add<Stirring>(Watch);

        if (random.Value() < 0.5f) continue;
        SpriteRenderer& sheen =
            AddArenaSprite(side, AnyOf("mottle"), {x, -random.Range(5.f, 10.f)}, lifeOrder, Material::Additive());
        sheen.color = Color::Hex(0x3a2d5c, 0.3f);
        sheen.Host().Add<Stirring>(Lap);
    }
}

}  // namespace

void AddInkBorder(Object& arena) {
    Object& border = arena.AddChild("Ink");
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) AddSide(border, turn);
}

}  // namespace content
