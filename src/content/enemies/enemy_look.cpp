/*
 * Builds the figure of an enemy out of sprites and poses it anew in each drawn frame. `Observe`
 * goes first: it turns position, state and health into the smoothed values of `motion`, from which
 * the other steps derive the pose, the warnings, the rim and the flash. The poses are computed
 * afresh from these values rather than added to the last pose, so errors don't build up. `motion`
 * is reset whenever the enemy is enabled, so nothing carries over from an earlier life.
 */
#include "content/enemies/enemy_look.hpp"

#include "content/enemies/enemy_colors.hpp"
#include "content/enemies/flourish.hpp"
#include "content/enemies/ink.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/loop.hpp"
#include "game/actors/shader_manager.hpp"
#include "game/enemies/states/charge_states.hpp"

namespace content {
namespace {

constexpr float riseTime = 0.35f;
/// The flash of the heaviest blow, as a share of the rules' full flash.
constexpr float heaviestFlash = 0.7f;

/// The share of the way that something covers in one frame when it closes in at that rate.
float Approach(float rate, float delta) { return 1.f - std::exp(-rate * delta); }

Sprite EnemySprite(std::string_view art) { return Sprites::Get(Format("enemies/{}", art)); }

}  // namespace

// The look keeps a reference to the anatomy, and its limbs keep references into it, so the anatomy
// must outlive the enemy.
EnemyLook& EnemyLook::AddTo(Object& enemy, const Anatomy& anatomy, float size) {
    auto& look = enemy.Add<EnemyLook>(anatomy, size);
    look.Build();
    return look;
}

void EnemyLook::Build() {
    enemy = Host().Require<Enemy>();
    health = Host().Require<EnemyHealth>();
    Host().Add<SortingGroup>();

    // A child of the enemy and not of the body, so that hops, leans and squashes leave the shadow
    // on the ground.
    SpriteRenderer& shade = AddPicture(Host(), "fx/shadow", {SortingLayer::Shadows});
    shade.color = EnemyColors::ink.WithAlpha(anatomy.gait.hover > 0.f ? 0.35f : 0.5f);
    shadow = shade.Host();

    body = Host().AddChild("Body");
    AddPart(anatomy.art, 0, Material::EnemyShader());
    AddPart(Format("{}_eyes", anatomy.art), 1, Material::Unlit());
    for (const Limb& limb : anatomy.limbs) {
        // A paired limb is made twice, the second time with a negative x scale: a joint at x = 0.5
        // gives one part at 0.5 and a mirrored one at -0.5.
        for (const float side : {1.f, -1.f}) {
            if (side < 0.f && !limb.paired) continue;
            const Material material = limb.spin != 0.f ? Material::Unlit() : Material::EnemyShader();
            Object& part = AddPart(limb.art, limb.order, material).Host();
            part.SetLocalScale({side * limb.scale, limb.scale});
            limbs.push_back({limb, part, side});
        }
    }

    muzzleGlow = AddPicture(*body, "fx/glow", {SortingLayer::Hazards});
    muzzleGlow->material = Material::Additive(0.5f);
    muzzleGlow->Host().SetLocalPosition(anatomy.muzzle);
}

// Also enters the sprite in `parts`, whose flash `ShowFlash` limits. The shadow and the muzzle
// glow are added by other means and stay out of it.
SpriteRenderer& EnemyLook::AddPart(std::string_view art, int order, const Material& material) {
    return *parts.emplace_back(
        body->AddChild(art).Add<SpriteRenderer>(EnemySprite(art), Sorting{SortingLayer::Figures, order}, material));
}

void EnemyLook::EnableStep() { motion = {}; }

void EnemyLook::DrawStep() {
    Observe(Time::Delta());
    PoseBody();
    PoseLimbs();
    ShowIntent();
    ShowRim();
    ShowFlash();
}

// However an enemy leaves, by death or with the end of a wave, it goes back to ink.
void EnemyLook::DisableStep() {
    if (!Loop::IsDrawing() || Scene::IsUnloading()) return;
    BurstIntoInk(EnemySprite(anatomy.art), Host().Position(), Host().LocalScale() * size, anatomy.center,
                 anatomy.radius);
}

void EnemyLook::Observe(float delta) {
    const Vec2 position = Host().DrawnPosition();
    const float mirroring = Host().LocalScale().x;
    // An age of 0 marks the first frame of a life. The random stride keeps a crowd from marching
    // in step, and taking the present position as the last one avoids a burst of speed from
    // wherever the enemy was before.
    if (motion.age == 0.f) {
        motion = {.stride = Random::Looks().Range(0.f, 2.f * pi), .lastPosition = position, .facing = mirroring};
    }
    // No time passes in such a frame, and the speed below divides by it.
    if (delta <= 0.f) return;

    motion.age += delta;
    const Vec2 moved = position - std::exchange(motion.lastPosition, position);
    // The exponential share makes the smoothing independent of the frame rate. At 60 frames a
    // second it covers about 18% of the way in each frame.
    motion.velocity = Lerp(motion.velocity, moved / delta, Approach(12.f, delta));
    motion.pace = std::min(motion.velocity.Length() / enemy->Configuration().chaseSpeed, 2.5f);
    motion.facing = Lerp(motion.facing, mirroring, Approach(22.f, delta));

    // Something that hovers keeps beating at full rate even at rest, while a walker slows to 0.3
    // of its rate.
    const float effort = std::max(motion.pace, anatomy.gait.hover > 0.f ? 1.f : 0.3f);
    if (!enemy->Stunned) motion.stride += 2.f * pi * anatomy.gait.rate * effort * delta;

    // Only the last part of a long reload shows, as the tell.
    const float readiness = enemy->CurrentState() ? enemy->CurrentState()->WindUp() : 0.f;
    // Nothing shows up to a readiness of 0.4; 0.7 gives half the wind-up and 1 all of it.
    const float windUp = SmoothStep((readiness - 0.4f) / 0.6f);
    // A wind-up that falls from above 0.9 straight to 0 means that the attack was let go, and sets
    // off the recoil. One that breaks off earlier doesn't.
    motion.recoil = motion.windUp > 0.9f && windUp == 0.f ? 1.f : motion.recoil * (1.f - Approach(9.f, delta));
    motion.windUp = windUp;

    // `lastHealth` starts at 0, so the first frame counts as a gain and not as a blow, as does any
    // healing. A blow from 100 to 90 gives a flash of 0.3, and the cap is reached at a loss of
    // about 23%.
    const int before = std::exchange(motion.lastHealth, health->GetHealthPoints());
    const int lost = before - motion.lastHealth;
    motion.flinch = lost > 0 ? 1.f : motion.flinch * (1.f - Approach(14.f, delta));
    const float blow =
        lost > 0 ? std::min(3.f * static_cast<float>(lost) / static_cast<float>(before), heaviestFlash) : 0.f;
    motion.flash = std::max(blow, motion.flash * (1.f - Approach(20.f, delta)));
}

void EnemyLook::PoseBody() {
    const Gait& gait = anatomy.gait;
    const float walking = std::min(motion.pace, 1.f);
    const float mirroring = Host().LocalScale().x;
    const float lightness = 0.7f / (anatomy.radius * size);  // a giant hardly gives

    // The absolute value turns one stride into two hops that never go below the ground, while
    // hovering sways both up and down.
    const float lift = gait.hop * walking * std::abs(std::sin(motion.stride)) + gait.hover * std::sin(motion.stride);
    const float tremble = 0.04f * motion.windUp * std::sin(motion.age * 70.f);
    body->SetLocalPosition({tremble + 0.15f * motion.flinch * lightness, lift * size});

    // The host's mirroring also flips this rotation, so the speed is first turned into the host's
    // own direction. The lean then looks alike to either side.
    const float lean = -Clamp(motion.velocity.x * mirroring, -8.f, 8.f) * 1.4f;
    const float rock = gait.waddle * Lerp(0.3f, 1.f, walking) * std::cos(motion.stride);
    body->SetLocalRotation(rock + (lean - 7.f * motion.windUp + 10.f * motion.recoil) * lightness);

    // Runs at twice the stride to match the hops: widest on landing, at a stride of 0, and tallest
    // at the top, at a quarter turn.
    const float squash = gait.squash * Lerp(0.4f, 1.f, walking) * std::cos(2.f * motion.stride) +
                         (0.12f * motion.windUp + 0.2f * motion.flinch - 0.14f * motion.recoil) * lightness;
    const float rise = PopIn(motion.age / (riseTime * size));
    // The host flips at once, but `facing` lags behind. If mirroring jumps from 1 to -1 while
    // `facing` is still 0.6, `turn` is -0.8, which undoes the flip and shows the old side, a
    // little narrowed. The side changes when `facing` crosses 0, and the width never falls below
    // half.
    const float turn = std::copysign(Lerp(0.5f, 1.f, std::abs(motion.facing)), motion.facing * mirroring);
    body->SetLocalScale(Vec2{(1.f + squash) * Lerp(1.3f, 1.f, rise) * turn, (1.f - squash) * rise} * size);

    shadow->SetLocalScale(Vec2::All(anatomy.radius * size * 2.7f * (1.f - 0.4f * lift)));
}

void EnemyLook::PoseLimbs() {
    const float vigour = anatomy.gait.hover > 0.f ? 1.f : Lerp(0.2f, 1.f, std::min(motion.pace, 1.f));
    for (const auto& [limb, object, side] : limbs) {
        // The lag is a share of a stride, so 0.5 makes a limb beat opposite to one with no lag.
        const float beat = std::sin(motion.stride - 2.f * pi * limb.lag) * vigour;
        const float raised = limb.raise * std::max(motion.windUp, motion.recoil);
        object->SetLocalPosition({limb.joint.x * side, limb.joint.y + limb.ripple * std::max(beat, 0.f)});
        object->SetLocalRotation(side * (limb.swing * beat + raised) + limb.spin * motion.age);
    }
}

void EnemyLook::ShowIntent() {
    const auto* charge = dynamic_cast<const ChargeTowardsCharacterState*>(enemy->CurrentState());

    // A charge is announced by its lane instead of the glow.
    const float glow = charge ? 0.f : std::max(motion.windUp, motion.recoil);
    muzzleGlow->SetEnabled(glow > 0.02f);
    muzzleGlow->color = EnemyColors::harm.WithAlpha(glow);
    muzzleGlow->Host().SetLocalScale(Vec2::All(anatomy.radius * (1.f + 1.8f * glow)));

    // Made at the first charge and then kept, only hidden between charges. An enemy that never
    // charges has none.
    if (charge && !chargeLane) chargeLane = Lane::AddTo(Host().AddChild("ChargeLane"));
    if (!chargeLane) return;
    chargeLane->Host().SetActive(charge != nullptr);
    if (!charge) return;

    const Vec2 offset = anatomy.center * size * Host().LocalScale();
    // Relies on `Observe` having stored this frame's drawn position. Both ends move from the feet
    // to the body's centre, and the band is as wide as the body.
    chargeLane->Band().points = {motion.lastPosition + offset, charge->EndPosition() + offset};
    chargeLane->Band().SetWidth(2.f * anatomy.radius * size);
}

// A blow lights the rim rather than the figure: the hero has to stay the lightest figure in any crowd.
void EnemyLook::ShowRim() {
    const Color usual = enemy->SlowPercentage > 0.f ? EnemyColors::ice : rim;
    const float struck = SmoothStep((motion.flash / heaviestFlash - 0.15f) / 0.5f);
    // With no usual rim there is no colour to blend from, so the struck colour fades in by its
    // alpha alone.
    const Color lit = usual.a > 0.f ? Lerp(usual, EnemyColors::struck, struck) : EnemyColors::struck.WithAlpha(struck);
    const Color color = struck > 0.f ? lit : usual;
    enemy->GetShaderManager().applyOutlineColor(color);
    enemy->GetShaderManager().applyOutlineThickness(color.a > 0.f ? 0.012f : 0.f);
}

// Every tick of fire or bleeding sets off the full white flash. To stay ink, the figure shows only a blink of it, as
// bright as the blow was heavy, and never lifts past a dim lilac. The red glow before a charge is a warning, and
// throbs.
void EnemyLook::ShowFlash() {
    constexpr float afterglow = 0.05f;
    constexpr float ceiling = 0.12f;
    const float throb = 0.35f + 0.15f * std::sin(motion.age * 18.f);
    for (SpriteRenderer* part : parts) {
        // The two flashes are told apart by colour: the red of the warning has no green in it, the
        // white of a blow has.
        const bool warning = part->material.hitEffectColor.g == 0.f;
        part->material.hitEffectLimit = warning ? throb : Clamp(motion.flash, afterglow, ceiling);
    }
}

}  // namespace content
