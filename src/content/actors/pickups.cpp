/*
 * Builds three templates for things to collect, each made on its first call and shared by later
 * ones. An orb's picture sits on a child of the object with the trigger circle, so its hop and
 * turning leave the collider at rest. The two orbs share a builder and differ in sprite, component
 * and light.
 */
#include "content/actors/pickups.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/actors/item_spawner.hpp"
#include "game/actors/xp.hpp"

namespace content {
namespace {

/// Hops out of the fallen enemy, then hovers and turns.
class OrbHover : public Component {
    // The clock starts again at each enabling, so an orb that is switched off and on hops anew.
    void EnableStep() override { droppedAt = Time::Now(); }

    void DrawStep() override {
        const float age = Time::Now() - droppedAt;
        const float hop = Clamp01(age / 0.35f);
        // The product is zero at both ends of the hop and 0.25 in its middle: at 0.175 seconds the
        // gem stands 0.75 above its hover height, and from 0.35 seconds on the clamp leaves just
        // the bobbing.
        Host().SetLocalPosition({0.f, 0.45f + 3.f * hop * (1.f - hop) + 0.1f * std::sin(age * 3.f)});
        Host().SetLocalScale(Vec2{0.85f + 0.15f * std::cos(age * 4.f), 1.f} * SmoothStep(0.3f + hop));
    }

    float droppedAt = 0.f;
};

void BuildOrb(Object& orb, std::string_view sprite) {
    orb.SetTag(Xp::tag);
    orb.SetLayer("Xp");
    orb.Add<CircleCollider>(1.f).trigger = true;

    Object& gem = orb.AddChild("Gem");
    gem.Add<SpriteRenderer>(Sprites::Get(sprite), Sorting{}, Material::Unlit());
    gem.Add<OrbHover>();
}

}  // namespace

const Template& XpOrbTemplate() {
    static const Template orb("XpOrb", [](Object& self) {
        BuildOrb(self, "fx/xp_orb");
        self.Add<Xp>();
    });
    return orb;
}

const Template& BossXpOrbTemplate() {
    static const Template orb("BossXpOrb", [](Object& self) {
        BuildOrb(self, "fx/boss_orb");
        self.Add<BossXp>();
        self.Add<Light2D>(4.f, Xp::textColor, 0.8f);
    });
    return orb;
}

const Template& ItemPickupTemplate() {
    static const Template pickup("ItemPickup", [](Object& self) {
        self.SetLayer("Xp");
        self.Add<SpriteRenderer>(Sprite(), Sorting{}, Material::Unlit());
        self.Add<CircleCollider>(0.7f).trigger = true;
        self.Add<ItemPickup>();
    });
    return pickup;
}

}  // namespace content
