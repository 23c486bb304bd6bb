#include "content/player/auras.hpp"

#include "content/player/bursts.hpp"
#include "content/player/spinner.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/aura_anchor.hpp"

namespace content {
namespace {

struct Aura {
    const char* tag;
    const char* sprite;
    /// At scale 1. They differ, so that all three rims can be seen at once.
    float radius;
    float spin;
};

constexpr float auraHollow = 0.45f;

constexpr Aura bleed{"BleedAura", "fx/aura_bleed", 3.9f, -28.f};
constexpr Aura freeze{"SlowAura", "fx/aura_freeze", 5.2f, 7.f};
constexpr Aura thorn{"ThornAura", "fx/aura_thorn", 4.5f, 14.f};

/// A wreath that grows with its radius items thins out as it grows, so that a wide one stays a hint at the edge of
/// the fight and never outweighs the warnings inside it.
class FadesAsItGrows final : public Component {
public:
    FadesAsItGrows(SpriteRenderer& wreath, float sizeAtScaleOne) : picture(wreath), usualSize(sizeAtScaleOne) {}

    void DrawStep() override {
        constexpr float fullAlpha = 0.7f;
        const float growth = std::abs(Host().WorldScale().y) / usualSize;
        picture->color.a = fullAlpha * std::min(1.f, 1.3f / std::sqrt(std::max(growth, 0.01f)));
    }

private:
    Ref<SpriteRenderer> picture;
    float usualSize;
};

Object& AddRim(Object& parent, const char* sprite, float radius, float spin, float hollow = 0.f) {
    Object& rim = parent.AddChild("Rim");
    rim.SetLocalScale(Vec2::All(radius));
    auto& picture =
        rim.Add<SpriteRenderer>(Sprites::Get(sprite), Sorting{SortingLayer::GroundEffects}, Material::Unlit());
    picture.color.a = 0.7f;
    picture.hollow = hollow;
    rim.Add<Spinner>(spin);
    return rim;
}

Object& AddAura(Object& anchor, const Aura& aura) {
    Object& object = anchor.AddChild(aura.tag);
    object.SetTag(aura.tag);
    object.SetLayer("Aura");
    object.Add<CircleCollider>(aura.radius).trigger = true;
    // The three wreaths are clear inside half their radius, and they are the largest pictures near the hero.
    Object& rim = AddRim(object, aura.sprite, aura.radius, aura.spin, auraHollow);
    rim.Add<FadesAsItGrows>(rim.Require<SpriteRenderer>(), aura.radius);
    object.SetActive(false);
    return object;
}

void AddCritAura(Object& anchor) {
    Object& aura = anchor.AddChild("CritAura", {0.f, 0.6f});
    AddRim(aura, "fx/aura_crit", 2.1f, -160.f).Require<SpriteRenderer>().color.a = 1.f;

    ParticleSettings glints = Motes("fx/spark", Hue::blossom, 0, 1.f, 0.7f);
    glints.loop = true;
    glints.rate = 24.f;
    glints.shape = EmitterShape::Ring(1.3f);
    aura.Add<ParticleSystem>(glints);
    aura.SetActive(false);
}

}  // namespace

void AddAuras(Object& player) {
    Object& anchor = player.AddChild("AuraAnchor", {0.f, 0.5f});
    anchor.Add<AuraAnchorFollower>().characterTransform = player;

    auto& controller = anchor.Add<AuraAnchorController>();
    controller.bleedAuraAnchor = AddAura(anchor, bleed);
    controller.freezeAuraAnchor = AddAura(anchor, freeze);
    controller.thornAuraAnchor = AddAura(anchor, thorn);
    AddCritAura(anchor);
}

}  // namespace content
