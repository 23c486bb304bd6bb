// What is left of old Valmora. It tells the player where in the arena they are, and nothing collides with it.

#include "content/arena/arena_parts.hpp"
#include "game/arena/clock.hpp"
#include "game/arena/light_animations.hpp"

namespace content {
namespace {

constexpr Color runeColor = Color::Hex(0x8fe6e0);
constexpr Color flameColor = Color::Hex(0xffa850);

// Each lantern has a partner roughly opposite across the middle, as (-11, 6.5) has (12.5, -7). The
// standing stones and scratches are laid out the same way, which spreads the marks over all sides.
constexpr Vec2 lanterns[] = {{-11.f, 6.5f}, {12.5f, -7.f}, {-24.f, -9.f}, {23.f, 10.f},
                             {6.f, 21.f},   {-5.f, -22.f}, {-22.f, 23.f}, {23.f, -24.f}};
constexpr Vec2 standingStones[] = {{14.f, 7.5f}, {-14.f, -7.5f}, {-25.f, 8.f}, {26.f, -8.f},
                                   {-8.f, 19.f}, {9.f, -18.f},   {22.f, 24.f}, {-22.f, -23.f}};
// These lie near the rim: each has one coordinate at least 26 from the middle.
constexpr Vec2 scratches[] = {{-26.f, 16.f},   {17.f, 26.5f}, {26.5f, -16.f},
                              {-14.f, -26.5f}, {27.f, 2.f},   {-27.f, -2.f}};

void AddClock(Object& arena) {
    Object& dial = AddArenaSprite(arena, "clock_dial", {}, {SortingLayer::Ground, GroundOrder::Dial}).Host();
    // Each hand is a child of the dial at its centre, and the object returned is picture and pivot
    // in one. Turning it turns the hand, and the angles given here are just the starting pose.
    const auto addHand = [&](const std::string& name, float degrees) -> Object& {
        Object& pivot = AddArenaSprite(dial, name, {}, {SortingLayer::Ground, GroundOrder::Hands}).Host();
        pivot.SetLocalRotation(degrees);
        return pivot;
    };
    Clock& clock = dial.Add<Clock>();
    clock.hourHandPivot = addHand("clock_hour_hand", 110.f);
    clock.minuteHandPivot = addHand("clock_minute_hand", -40.f);
}

void AddLantern(Object& arena, Vec2 position) {
    // Its own light would burn out the stone.
    Object& lantern = AddArenaSprite(arena, "lantern", position, {}, Material{.lit = 0.3f}).Host();
    Object& flame = lantern.AddChild("Flame", {0.f, 1.25f});
    flame.SetLocalScale(Vec2::All(2.6f));
    flame.Add<SpriteRenderer>(Sprites::Glow(), Sorting{SortingLayer::Effects, -9}, Material::Additive()).color =
        flameColor.WithAlpha(0.3f);

    // The light has its own child, lower than the flame, so that the pulse changes the light alone
    // and leaves the flame's picture steady.
    Object& pool = lantern.AddChild("Light", {0.f, 0.5f});
    pool.Add<Light2D>(7.f, Color{1.f, 0.42f, 0.05f});
    auto& flicker = pool.Add<ScratchLightPulse>();
    flicker.minIntensity = 1.05f;
    flicker.maxIntensity = 1.2f;
    // Each lantern draws its own speed, or all eight would pulse in step.
    flicker.pulseSpeed = Random::Looks().Range(0.25f, 0.4f);
}

/// Its rune wakes as the player comes near.
void AddStandingStone(Object& arena, Vec2 position) {
    // The chain ends in `AddChild`, so `glow` is the light's object and not the stone. Light and
    // controller share that object, one unit above the stone's origin.
    Object& glow = AddArenaSprite(arena, AnyOf("standing_stone"), position, {}).Host().AddChild("Light", {0.f, 1.f});
    glow.Add<Light2D>(4.5f, runeColor * 0.35f);
    glow.Add<LightIntensityController>();
}

void AddScratch(Object& arena, Vec2 position) {
    // A draw below 0.4 takes the single scratch picture, the rest one of the numbered runes: 0.25
    // gives "scratch", 0.7 perhaps "rune_2".
    const std::string mark = Random::Looks().Value() < 0.4f ? "scratch" : AnyOf("rune");
    SpriteRenderer& marks = AddArenaSprite(arena, mark, position, {SortingLayer::Ground, GroundOrder::Runes});
    marks.color = runeColor.WithAlpha(0.55f);
    marks.Host().SetLocalRotation(Random::Looks().Range(0.f, 360.f));
    // Light and pulse sit on the mark itself, since they need no offset. Only the speed is set;
    // the intensity range stays at the component's defaults.
    marks.Host().Add<Light2D>(3.f, runeColor * 0.25f);
    marks.Host().Add<ScratchLightPulse>().pulseSpeed = 1.5f;
}

}  // namespace

// The builders draw from one shared random stream in this order. Another lantern or a changed
// order would therefore also alter the stones and scratches that follow, even with the same seed.
void AddLandmarks(Object& arena) {
    Object& landmarks = arena.AddChild("Landmarks");
    AddClock(landmarks);
    for (const Vec2 position : lanterns) AddLantern(landmarks, position);
    for (const Vec2 position : standingStones) AddStandingStone(landmarks, position);
    for (const Vec2 position : scratches) AddScratch(landmarks, position);
}

}  // namespace content
