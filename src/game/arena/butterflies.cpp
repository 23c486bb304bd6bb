/*
 * Scatters tinted butterflies over an area and moves each one between random points. A butterfly
 * keeps a destination, a fixed direction towards it and a timer; the frame step renews all three
 * when the time is up and sets the velocity from them. Touching the player overwrites the
 * destination and direction, so the same step carries out the escape.
 */
#include "game/arena/butterflies.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/actors/player_tag.hpp"
#include "game/services/map_manager.hpp"

namespace game {
namespace {

// Looks at the name of the sprite's own object, which must match exactly. Tinting and blackening
// share this test, so each sprite gets exactly one of the two colours.
bool IsSpecialPart(const SpriteRenderer& part) {
    const std::string& name = part.Host().Name();
    return name == "butterflyBody" || name == "butterflyShadow";
}

Vec2 PointBetween(Vec2 min, Vec2 max) {
    return {Random::Looks().Range(min.x, max.x), Random::Looks().Range(min.y, max.y)};
}

}  // namespace

void ButterflySpawner::SpawnButterflies() {
    for (int i = 0; i < butterflyCount; ++i) {
        Object& butterfly = Instantiate(butterflyTemplate, PointBetween(spawnAreaMin, spawnAreaMax), 0.f, &Host());
        ApplyColorToButterfly(butterfly, GetRandomizedBaseColor(baseColor));
        RandomizeScale(butterfly);
        SetBlackColorForSpecialParts(butterfly);
    }
}

Color ButterflySpawner::GetRandomizedBaseColor(Color color) {
    // Each channel shifts by its own draw, so the hue varies too. A channel of 0.05 shifted by
    // -0.15 is held at 0.
    const auto shifted = [](float channel) { return Clamp01(channel + Random::Looks().Range(-0.15f, 0.15f)); };
    return {shifted(color.r), shifted(color.g), shifted(color.b), 1.f};
}

void ButterflySpawner::ApplyColorToButterfly(Object& butterfly, Color color) {
    butterfly.ForEachInChildren<SpriteRenderer>([color](SpriteRenderer& part) {
        if (!IsSpecialPart(part)) part.color = color;
    });
}

void ButterflySpawner::RandomizeScale(Object& butterfly) {
    // One draw serves both axes and keeps the proportions.
    butterfly.SetLocalScale(Vec2::All(Random::Looks().Range(0.15f, 0.45f)));
}

void ButterflySpawner::SetBlackColorForSpecialParts(Object& butterfly) {
    butterfly.ForEachInChildren<SpriteRenderer>([](SpriteRenderer& part) {
        if (IsSpecialPart(part)) part.color = Color::Black();
    });
}

void ButterflyMovement::Prepare() {
    rb = Host().Require<RigidBody>();
    Host().ForEachInChildren<Animator>([this](Animator& animator) { animators.push_back(animator); });
    // Starting with the timer already full makes the first frame choose a destination. From 0, the
    // butterfly would stay still for the whole first interval.
    timer = wanderTimer = Random::Looks().Range(minWanderTime, maxWanderTime);
}

void ButterflyMovement::FrameStep() {
    timer += Time::Delta();
    if (timer >= wanderTimer) {
        wanderTimer = Random::Looks().Range(minWanderTime, maxWanderTime);
        destination = PointBetween(Vec2::All(MapManager::minBound()), Vec2::All(MapManager::maxBound()));
        direction = Direction(Host().Position(), destination);
        timer = 0.f;
    }

    // Within half a unit it rests until the timer runs out. At speed 2, an interval of 3 seconds
    // covers at most 6 units, so a distant point is often given up on the way.
    rb->velocity = Distance(Host().Position(), destination) > 0.5f ? direction * speed : Vec2{};
    static const Symbol isMoving = "isMoving";
    for (Animator* animator : animators) animator->SetBool(isMoving, rb->velocity.Length() > 0.1f);
    FaceFlightDirection();
}

void ButterflyMovement::FaceFlightDirection() {
    Host().SetRotation(0.f);
    // Keeps the last facing while resting or flying almost straight up or down.
    if (std::abs(rb->velocity.x) <= 0.1f) return;
    const Vec2 scale = Host().LocalScale();
    // Takes only the size of the old scale, so repeated calls do not flip it back. With scale 0.3,
    // flying right at 2 gives -0.3, which mirrors the art.
    Host().SetLocalScale({std::copysign(scale.x, -rb->velocity.x), scale.y});
}

void ButterflyMovement::OnContact(Collider& other) {
    if (!IsPlayer(other.Host())) return;
    // Points from the player to the butterfly. The timer runs on, so a new wander may cut the
    // escape short: 10 units at speed 2 take 5 seconds.
    direction = Direction(other.Host().Position(), Host().Position());
    destination = Host().Position() + direction * fleeDistance;
}

}  // namespace game
