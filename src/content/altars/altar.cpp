/*
 * Assembles an altar from child objects and returns the component that links it to its weapon. The
 * aura and runes lie on a flattened child, the base and top stand over them, and the weapon and
 * lock hang from one hovering child, so that they bob together. Hover and glow are worked out anew
 * in each draw step, from the clock and the selected weapon. The beam is added by a separate call
 * and comes back inactive, so its caller has to switch it on.
 */
#include "content/altars/altar.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/altar/altar_lift.hpp"
#include "game/run/game_settings.hpp"

namespace content {
namespace {

constexpr Color runeLight = Color::Hex(0x8fe6e0);

class Hover : public Component {
public:
    explicit Hover(float phase) : phase(phase) {}

private:
    // This replaces the whole local position, so an offset given to the host itself would be lost.
    // What hovers therefore keeps its offset on a child, as the weapon does with its 1.4.
    void DrawStep() override { Host().SetLocalPosition({0.f, 0.09f * std::sin(Time::Now() * 2.f + phase)}); }

    float phase;
};

/// The runes burn while the altar's weapon is the selected one, wherever the pointer has gone since.
class RuneGlow : public Component {
public:
    explicit RuneGlow(Weapon& weapon) : weapon(weapon) {}

private:
    void DrawStep() override {
        const float wanted = GameSettings::Instance().selectedWeapon.Get() == weapon.Get() ? 1.f : 0.12f;
        float& alpha = Host().Require<SpriteRenderer>().color.a;
        // Covers a share of the remaining distance: at 60 frames a second 12/60, a fifth per
        // frame. The clamp keeps a frame longer than a twelfth of a second from shooting past the
        // target.
        alpha = Lerp(alpha, wanted, Clamp01(12.f * Time::Delta()));
    }

    Ref<Weapon> weapon;
};

Object& AddPart(Object& parent, Symbol name, Vec2 at, Sprite sprite, Sorting sorting, Color color = Color::White(),
                const Material& material = Material::Unlit()) {
    Object& part = parent.AddChild(name, at);
    part.Add<SpriteRenderer>(sprite, sorting, material).color = color;
    return part;
}

void AddRings(Object& altar, Weapon& weapon) {
    constexpr Sorting onGround{SortingLayer::GroundEffects};
    Object& shadow = altar.AddChild("Shadow");
    // The squash belongs to the parent, so the runes below turn as a full circle and are flattened
    // afterwards. Scaled on their own object, they would turn as a tilting ellipse.
    shadow.SetLocalScale({1.f, 0.4f});
    AddPart(shadow, "Aura", {}, Sprites::Get("menu/altar_aura"), onGround, runeLight, Material::Additive(0.7f));

    // Starts at alpha zero, from where the glow component fades the runes in.
    Object& runes = AddPart(shadow, "Runes", {}, Sprites::Get("menu/altar_runes"), onGround, runeLight.WithAlpha(0.f),
                            Material::Additive(0.7f));
    runes.SetLocalScale(Vec2::All(1.3f));
    runes.Add<AltarRotation>().rotationSpeed = 25.f;
    runes.Add<RuneGlow>(weapon);
}

}  // namespace

AltarWeaponChoice& BuildAltar(Object& altar, Weapon& weapon) {
    altar.SetLayer("NonWalkable");
    altar.Add<SortingGroup>();
    altar.Add<CircleCollider>(1.5f, Vec2{0.f, 0.7f}).trigger = true;
    altar.Add<AltarLift>();

    AddRings(altar, weapon);
    AddPart(altar, "Base", {}, Sprites::Get("menu/altar_base"), {.order = 0});
    Object& top = AddPart(altar, "Top", {0.f, 0.55f}, Sprites::Get("menu/altar_top"), {.order = 2});
    Object& offering = top.AddChild("Offering");
    // The weapon's type shifts the phase, so that neighbouring altars don't bob in step: type 0
    // starts at 0, type 1 at 1.7 radians.
    offering.Add<Hover>(static_cast<float>(weapon.weaponType) * 1.7f);

    auto& choice = altar.Add<AltarWeaponChoice>();
    choice.weapon = weapon;
    choice.weaponSpriteObject = AddPart(offering, "Weapon", {0.f, 1.4f}, weapon.icon, {.order = 3});
    // The silhouette hangs from the lock and so appears and vanishes with it. Its height of 1.15 +
    // 0.25 is the weapon's own 1.4, so both icons fill the same place.
    Object& lock = AddPart(offering, "Lock", {0.f, 1.15f}, Sprites::Get("menu/altar_lock"), {.order = 4});
    // A locked weapon shows as a shadow behind its lock, so that the player can see what there is to win.
    AddPart(lock, "Silhouette", {0.f, 0.25f}, weapon.icon, {.order = 3}, Color::Hex(0x141b2b).WithAlpha(0.85f));
    choice.lockedSpriteObject = lock;
    return choice;
}

Object& AddAltarBeam(Object& altar) {
    // Order 1 puts the beam between the base at 0 and the top at 2, so it seems to rise from
    // inside the altar.
    Object& beam = AddPart(altar, "Beam", {0.f, 0.4f}, Sprites::Get("menu/altar_beam"), {.order = 1}, runeLight,
                           Material::Additive());
    beam.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                              .rate = 14.f,
                                              .shape = EmitterShape::Box({1.5f, 0.4f}),
                                              .direction = 90.f,
                                              .spread = 10.f,
                                              .lifetime = {0.8f, 1.5f},
                                              .speed = {1.2f, 2.2f},
                                              .size = {0.15f, 0.35f},
                                              .color = runeLight});

    Object& marker = beam.AddChild("Marker");
    marker.Add<Hover>(0.f);
    Object& bud = AddPart(marker, "Bud", {0.f, 2.9f}, Sprites::Get("ui/indicator"), {SortingLayer::Effects});
    bud.SetLocalRotation(-90.f);
    bud.SetLocalScale(Vec2::All(1.7f));
    beam.SetActive(false);
    return beam;
}

}  // namespace content
