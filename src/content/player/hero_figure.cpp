/*
 * Builds the hero from child sprites and poses them in code on every drawn frame. A change of the
 * torso's sprite picks the costume, and the velocity of the rigid body drives the steps, the lean
 * and the cloth. DrawStep runs the parts in a fixed order: dressing comes first because Trail
 * reads the costume, and Reach follows Walk because it overrides the far arm and needs the torso's
 * new pose.
 */
#include "content/player/hero_figure.hpp"

#include "engine/physics/rigid_body.hpp"

namespace content {

// One row for each torso sprite; Dress finds the row by that sprite's name.
struct HeroFigure::Costume {
    std::string_view torso;
    std::string_view foot;
    /// Both from the neck.
    Vec2 eyesAt, charmAt;
    /// Degrees that the charm is blown at full speed: negative for one that hangs, positive for one that stands.
    float charmSway;
    /// How much it flickers.
    float charmFlicker;
};

namespace {

// A velocity of this size gives a pace of length 1. Higher speeds quicken the stride further, but
// the effort stays capped at 1.
constexpr float usualSpeed = 8.f;
// The distance from shoulder to grip, in the torso's space, at which the far arm is drawn
// unstretched.
constexpr float armLength = 0.4f;

// The part starts with an empty sprite. Apart from the arms, which AddTo fills, and the torso,
// which is set from outside, Dress supplies the picture.
SpriteRenderer& AddPart(Object& parent, Symbol name, Vec2 at, Depth depth) {
    Material material = Material::Master();
    material.hitEffectLimit = 0.65f;  // still a face when hurt
    return parent.AddChild(name, at).Add<SpriteRenderer>(Sprite(), SortedAs(depth), material);
}

// The rate is in radians per second, not cycles: 2.4 repeats about every 2.6 seconds. The lag is
// in radians too.
float Wave(float perSecond, float lag = 0.f) { return std::sin(Time::Now() * perSecond - lag); }

}  // namespace

HeroFigure& HeroFigure::AddTo(Object& player) {
    player.Add<SortingGroup>();
    auto& figure = player.Add<HeroFigure>();

    Object& shadow = player.AddChild("Shadow");
    shadow.SetLocalScale(Vec2::All(1.6f));
    shadow.Add<SpriteRenderer>(Sprites::Get("fx/shadow"), Sorting{SortingLayer::Shadows}).color =
        Color::Hex(0x0d0b1a, 0.38f);

    figure.farFoot = AddPart(player, "FarFoot", {}, Depth::Feet);
    figure.nearFoot = AddPart(player, "NearFoot", {}, Depth::Feet);
    figure.torso = AddPart(player, "Sprite", {}, Depth::Torso);

    // Torso() reads the reference assigned just above, so it cannot be called earlier. Parts hung
    // on the torso share its hop, lean and stretch, while the feet hang on the player and stay on
    // the ground.
    Object& body = figure.Torso();
    figure.cape = AddPart(body, "Cape", {-0.08f, 1.1f}, Depth::Cape);
    figure.cape->sharedMaterial = figure.capeMaterial;
    figure.farArm = AddPart(body, "FarArm", {0.2f, 0.94f}, Depth::FarArm);
    figure.nearArm = AddPart(body, "NearArm", {-0.2f, 0.94f}, Depth::NearArm);
    figure.farArm->sprite = figure.nearArm->sprite = Sprites::Get("characters/arm");

    // The attack turns the second bone, so the nodding goes on the first.
    figure.neck = body.AddChild("bone_1", {0.f, 1.12f});
    figure.head = AddPart(*figure.neck, "bone_2", {}, Depth::Head);
    figure.eyes = AddPart(figure.head->Host(), "Eyes", {}, Depth::Eyes);
    figure.charm = AddPart(figure.head->Host(), "Charm", {}, Depth::Charm);
    return figure;
}

// Nothing is posed until the torso has a sprite, so the costume is set by the time Trail uses it.
void HeroFigure::DrawStep() {
    if (!torso->sprite) return;
    if (torso->sprite != worn) Dress();
    nearArm->color = farArm->color = torso->color;

    // The cape's material is shared, so the hit flash and the outline do not reach it by themselves.
    const Color dye = capeMaterial->color;
    *capeMaterial = torso->material;
    // The copy has overwritten the cape's own colour as well, so the saved one is put back.
    capeMaterial->color = dye;

    const Vec2 position = Host().Position();
    // A dash shows up as a jump of more than 2 units between two drawn frames; walking at the
    // usual speed covers about 0.13 in a sixtieth of a second.
    if (Distance(position, std::exchange(lastPosition, position)) > 2.f) bounce = 1.f;
    // A bounce dies out in 0.4 seconds.
    bounce = std::max(bounce - Time::Delta() * 2.5f, 0.f);

    const Vec2 pace = Host().Require<RigidBody>().velocity / usualSpeed;
    // The clamp keeps a long frame from overshooting: beyond 1/14 of a second the eased pace
    // simply lands on the real one.
    easedPace = Lerp(easedPace, pace, Clamp01(Time::Delta() * 14.f));
    clothPace = SmoothDamp(clothPace, pace, clothMomentum, 0.14f, Time::Delta());

    // The parts live in a space in which the hero always faces right.
    const Vec2 mirror{std::copysign(1.f, Host().LocalScale().x), 1.f};
    // For a hero who faces left, a velocity of -8 becomes a pace of +1, which is forwards; a
    // negative x means walking backwards.
    Walk(easedPace * mirror);
    Trail(clothPace * mirror);
    Reach();
    Blink();
}

void HeroFigure::Dress() {
    static constexpr Costume costumes[] = {
        {"characters/vessamine", "characters/boot", {0.12f, 0.35f}, {-0.38f, 0.44f}, -42.f, 0.f},
        {"characters/orion", "characters/boot", {0.12f, 0.37f}, {-0.78f, 1.2f}, -50.f, 0.f},
        {"characters/phoenix", "characters/talon", {0.16f, 0.43f}, {0.02f, 0.76f}, 18.f, 0.07f},
    };
    const std::string& name = torso->sprite.Name();
    const Costume* found = std::ranges::find(costumes, name, &Costume::torso);
    // Thrown before anything is changed. A new character therefore needs a row above as well as
    // its four suffixed sprites.
    if (found == std::end(costumes)) throw std::logic_error("no costume goes with " + name);

    // Must come before the next line: on the first dressing nothing is worn yet, so the hero does
    // not bounce on appearing.
    if (worn) bounce = 1.f;
    worn = torso->sprite;
    costume = found;
    cape->sprite = Sprites::Get(name + "_cape");
    head->sprite = Sprites::Get(name + "_head");
    eyes->sprite = Sprites::Get(name + "_eyes");
    charm->sprite = Sprites::Get(name + "_charm");
    nearFoot->sprite = farFoot->sprite = Sprites::Get(costume->foot);
    eyes->Host().SetLocalPosition(costume->eyesAt);
    charm->Host().SetLocalPosition(costume->charmAt);
}

void HeroFigure::Walk(Vec2 pace) {
    const float effort = Clamp01(pace.Length());
    const float forwards = pace.x < -0.1f ? -1.f : 1.f;
    // The root keeps slow legs from crawling: a quarter of the usual speed still steps half as
    // fast. At full speed 15 radians a second make almost five steps. Walking backwards runs the
    // cycle in reverse.
    stride = std::fmod(stride + forwards * std::sqrt(pace.Length()) * 15.f * Time::Delta(), 2.f * pi);

    // Peaks at 0 and at half a turn, just when one foot is highest, and is zero when both are
    // down.
    const float hop = std::abs(std::cos(stride)) * effort;
    // Breathing, hopping and bouncing add up to one stretch, and what the height gains the width
    // loses. Taking off 0.6 of the effort keeps the hop's average near zero, so a running hero
    // does not look taller.
    const float stretch =
        0.018f * Wave(2.4f) + 0.06f * (hop - 0.6f * effort) + 0.22f * bounce * std::cos(bounce * 12.f);
    Torso().SetLocalPosition({0.f, 0.13f * hop});
    Torso().SetLocalScale({1.f - stretch, 1.f + stretch});
    // Negative degrees tip the hero forwards, up to 9.1; walking backwards tips them the other way
    // by at most 7.
    Torso().SetLocalRotation(-7.f * Clamp(pace.x, -1.f, 1.3f));
    neck->SetLocalRotation(1.6f * Wave(1.2f) + 2.5f * effort * std::sin(stride * 2.f));

    // A foot swings forwards in the air while the cosine is positive and slides back on the ground
    // for the other half. At full effort it reaches 0.3 to either side of a resting place drawn in
    // to 40 percent; with no effort it stands at restX.
    const auto step = [effort](Object& foot, float restX, float phase) {
        const float lift = std::max(std::cos(phase), 0.f) * effort;
        foot.SetLocalPosition({restX * (1.f - 0.6f * effort) + 0.3f * effort * std::sin(phase), 0.2f * lift});
        foot.SetLocalRotation(28.f * effort * std::sin(phase));
    };
    step(nearFoot->Host(), -0.14f, stride);
    step(farFoot->Host(), 0.12f, stride + pi);

    // The near arm swings back while the near foot goes forwards, and the far arm does the
    // opposite.
    const float swing = 42.f * effort * std::sin(stride);
    nearArm->Host().SetLocalRotation(-102.f - swing + 3.f * Wave(2.4f, 0.6f));
    farArm->Host().SetLocalRotation(-62.f + swing - 3.f * Wave(2.4f, 0.6f));
}

void HeroFigure::Trail(Vec2 pace) {
    const float wind = Clamp01(pace.Length());
    // Climbing lets the cloth hang and falling lifts it, so the vertical pace counts against the
    // horizontal one.
    const float blown = Clamp(pace.x - 0.6f * pace.y, -0.7f, 1.2f);

    cape->Host().SetLocalRotation(-30.f * blown + 3.f * Wave(1.9f) + 6.f * wind * Wave(15.f));
    cape->Host().SetLocalScale({1.f + 0.04f * Wave(2.3f, 1.f) + wind * (0.16f + 0.08f * Wave(15.f, 1.5f)),
                                1.f - 0.08f * wind * Wave(15.f, 0.5f)});

    charm->Host().SetLocalRotation(costume->charmSway * (blown + 0.1f * Wave(2.1f) + 0.2f * wind * Wave(15.f, 2.f)));
    // Zero for costumes without flicker, which leaves the charm's scale at 1.
    const float flicker = costume->charmFlicker * (Wave(11.f) + 0.6f * Wave(17.f));
    charm->Host().SetLocalScale({1.f - 0.5f * flicker, 1.f + flicker});
}

void HeroFigure::Reach() {
    Object& arm = farArm->Host();
    const Grip* grip = Host().GetInChildren<Grip>();
    // The arm keeps the swing Walk gave it, but loses any stretch left from an earlier grip.
    if (!grip) return arm.SetLocalScale({1.f, 1.f});

    // Measured in the torso's space, where the arm lives, so mirroring, lean and stretch are
    // already accounted for.
    const Vec2 toGrip = Torso().LocalToWorld().Inverse().Point(grip->Host().Position()) - arm.LocalPosition();
    arm.SetLocalRotation(toGrip.Angle());
    // Only the length stretches: a grip 0.5 away gives 1.25. Beyond 0.68 the hand falls short of
    // the grip.
    arm.SetLocalScale({Clamp(toGrip.Length() / armLength, 0.8f, 1.7f), 1.f});
}

void HeroFigure::Blink() {
    constexpr float blinkSeconds = 0.16f;
    // Negative while waiting, which the clamp below turns into open eyes. Halfway through a blink
    // the eyes are a tenth of their height.
    const float progress = (Time::Now() - nextBlink) / blinkSeconds;
    if (progress >= 1.f) nextBlink = Time::Now() + Random::Looks().Range(1.5f, 4.5f);
    eyes->Host().SetLocalScale({1.f, 1.f - 0.9f * std::sin(pi * Clamp01(progress))});
}

}  // namespace content
