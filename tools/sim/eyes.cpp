/*
 * Turns the game's objects into a Sight, which lists dangers, targets, orbs and good ground, and
 * into a Hero, which describes the player's own body. Glance notes the moment, the view and the
 * hero first, because the steps after it read them, then lets each step add its part to the shared
 * sight. Follow links a thing to its trace from the glance before, and from that come velocities,
 * the age of warnings and the start of a glow. Feel keeps no memory and can be called at any time,
 * apart from the glances.
 */
#include "sim/eyes.hpp"

#include "content/enemies/hazards.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "game/actors/xp.hpp"
#include "game/enemies/boss_health.hpp"
#include "game/enemies/enemy_collision_damage.hpp"
#include "game/enemies/hazards/hint_line.hpp"
#include "game/navigation/flow_field_grid.hpp"
#include "game/player/characters.hpp"
#include "game/player/movement.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/enemy_helper.hpp"
#include "game/services/map_manager.hpp"

namespace sim {

using namespace game;

namespace {

// What a player has learnt after a few runs.
constexpr int dashStamina = 5;
constexpr float chargeWindUp = 0.45f;
constexpr float chargeSpeed = 14.f;
constexpr float spawnDelay = 0.9f;
constexpr float explosionDelay = 1.2f;
constexpr float laneDelay = 1.5f;
constexpr float laserDelay = 0.4f;
constexpr float narrowestLane = 2.f;
/// Anything faster has jumped: it is a new enemy in a pooled body.
constexpr float fastestWalk = 40.f;
constexpr int grassLookAround = 7;

template <class T>
bool Plays() {
    return dynamic_cast<T*>(GameSettings::Instance().selectedCharacter.Get()) != nullptr;
}

Danger DangerOf(const Shape& shape) {
    if (shape.kind == Shape::Kind::Circle) return {.position = shape.center, .radius = shape.halfSize.x};
    return {.position = shape.center, .radius = (shape.halfSize.x + shape.halfSize.y) / 2.f};
}

}  // namespace

Hero Eyes::Feel(const Object& player) {
    const GameSettings& run = GameSettings::Instance();
    const Danger body = DangerOf(player.Require<Collider>().WorldShape());
    // From the object's position to the centre of its collider. The bounds of the room are shifted
    // by it too, because they limit the position given here, which is that centre.
    const Vec2 lift = body.position - player.Position();
    const float edge = MapManager::maxBound();
    return {.position = body.position,
            .toFeet = -lift,
            .radius = body.radius,
            .room = {Vec2{1.f - edge, 0.5f - edge} + lift, Vec2{edge - 1.f, edge - 2.5f} + lift},
            .speed = Movement::calculateMovementSpeed(),
            .attackRange = AttackManager::calculateAttackRange(),
            .pickupRadius = static_cast<float>(run.xpCollectionPercentage) * 0.03f,
            .dashDistance = run.StaminaPoints() >= dashStamina ? static_cast<float>(run.dashDistance) : 0.f,
            .dashEmpowers = Plays<Vessamine>()};
}

Sight Eyes::Glance(const Object& player) {
    const GameSettings& run = GameSettings::Instance();
    sight = {.moment = Time::PreciseNow(),
             .health = static_cast<float>(run.HealthPoints()) / static_cast<float>(run.MaxHealthPoints())};
    view = Camera::Main()->View();
    hero = player.Require<Collider>().Center();
    // Follow looks things up in the former traces and writes to the emptied map, so whatever is
    // not followed in this glance drops out after it.
    formerTraces = std::exchange(traces, {});

    SeeBodies();
    SeeWarnings();
    SeeOrbs();
    if (Plays<Orion>()) SeeGrass();
    // The member is left moved from, which does no harm because the next glance assigns it anew
    // before using it.
    return std::move(sight);
}

// Carries the trace of a thing over from the last glance, or starts one. The reference points into
// a map, so it stays valid while other things are added, and what SeeEnemy writes through it is
// remembered.
Eyes::Trace& Eyes::Follow(const Object& thing, Vec2 position) {
    const int number = thing.GetInChildren<Component>()->InstanceNumber();
    const std::uint64_t step = Time::PhysicsStepCount();
    Trace trace{.position = position, .firstSeen = sight.moment, .lastStep = step};
    if (const auto former = formerTraces.find(number); former != formerTraces.end()) {
        const float seconds = static_cast<float>(step - former->second.lastStep) * Time::physicsStep;
        // Time is counted in physics steps. Two glances within the same step would divide by zero,
        // so the former velocity stands.
        const Vec2 velocity = seconds > 0.f ? (position - former->second.position) / seconds : former->second.velocity;
        // Moving 3 units in 0.1 s is a speed of 30 and keeps the trace. Moving 5 units is 50, so
        // the fresh trace stays, with no velocity, no glow and an age of zero.
        if (velocity.Length() < fastestWalk) {
            trace = former->second;
            trace.position = position;
            trace.velocity = velocity;
            trace.lastStep = step;
        }
    }
    return traces[number] = trace;
}

void Eyes::SeeBodies() {
    static const LayerMask hostile{"Enemy", "EnemyAttack"};
    // The circle goes through the corners of the view and so covers all of it. What lies in the
    // circle but outside the rectangle is dropped below.
    for (const Collider& collider : Physics::OverlapCircle(view.Center(), view.Size().Length() / 2.f, hostile)) {
        const Object& object = collider.Host();
        if (!view.Overlaps(collider.Bounds()) || !object.Get<EnemyCollisionDamage>()) continue;

        Danger danger = DangerOf(collider.WorldShape());
        if (const auto* enemy = object.Get<Enemy>()) {
            SeeEnemy(*enemy, Follow(object, danger.position), danger);
        } else if (const auto* body = object.Get<RigidBody>()) {
            danger.velocity = body->velocity;  // A shot's trail shows that at once.
        }
        sight.dangers.push_back(danger);
    }

    // Comes after the loop because it needs the finished list of targets. A boss in sight makes
    // its remembered place needless.
    if (!lastBossPlace || std::ranges::any_of(sight.targets, &Target::isBoss)) return;
    // The place is well inside the view and no boss was seen, so it has gone elsewhere. Near the
    // rim the memory is kept, as the boss may stand just outside.
    if (view.Grown(-4.f).Contains(*lastBossPlace)) lastBossPlace.reset();
    if (lastBossPlace) sight.lostBosses.push_back(*lastBossPlace);
}

void Eyes::SeeEnemy(const Enemy& enemy, Trace& trace, Danger& danger) {
    const bool isBoss = enemy.Host().Get<EnemyBossHealth>() || enemy.Host().Get<EnemyMiniBossHealth>();
    // The target is the object's position, while the danger is centred on its collider.
    sight.targets.push_back({enemy.Host().Position(), trace.velocity, isBoss});
    if (isBoss) lastBossPlace = danger.position;

    // The root dampens big hits: damage 2 gives a harm of 1, and damage 8 gives 2. Anything below
    // 1 counts as 1.
    danger.harm = std::sqrt(static_cast<float>(std::max(enemy.Configuration().calculateDamage(), 1)) / 2.f);
    danger.velocity = trace.velocity;

    const bool glows = enemy.GetShaderManager().InitialHitEffectColor().g == 0.f;
    if (!glows) {
        trace.glowingSince.reset();
        // One that is reeling from a blow comes on again in a moment.
        const float towardsHero = Dot(trace.velocity.Normalized(), Direction(danger.position, hero));
        danger.homing = towardsHero > 0.5f || (towardsHero < -0.9f && !isBoss);
        // The measured direction gives way to the one towards the hero. The speed stays, but one
        // that is moving away is held to 3.
        if (danger.homing)
            danger.velocity = Direction(danger.position, hero) *
                              std::min(trace.velocity.Length(), towardsHero > 0.f ? infinity : 3.f);
        return;
    }

    // Only the first glance at a glow sets the goal, so the charge keeps its aim when the hero
    // moves on. A boss's marker, if in view, goes before the hero's place.
    if (!trace.glowingSince) {
        const Object* marker = isBoss ? FindObject("ChargeHint") : nullptr;
        trace.glowingSince = sight.moment;
        trace.chargeGoal = marker && view.Contains(marker->Position()) ? marker->Child("Upright")->Position() : hero;
    }
    const float windUpLeft = chargeWindUp - static_cast<float>(sight.moment - *trace.glowingSince);
    // Seen glowing for 0.3 s, it starts in 0.15 s. The charge is expected until 0.65 s after the
    // glow was first seen, and from then on the measured velocity set above holds.
    if (windUpLeft > -0.2f) {
        danger.velocity = Direction(danger.position, trace.chargeGoal) * chargeSpeed;
        danger.movesFrom = std::max(windUpLeft, 0.f);
    }
}

void Eyes::SeeWarnings() {
    for (const Object* hint : FindAllWithTag(content::WarningTags::spawn)) {
        if (!view.Contains(hint->Position())) continue;
        // Age runs from the first glance that shows the warning. One that leaves the view loses
        // its trace and starts again at zero.
        const float age = AgeOf(Follow(*hint, hint->Position()));
        sight.dangers.push_back({.position = hint->Position() + Vec2{0.f, 0.7f},
                                 .radius = 1.f,
                                 .hurtsFrom = spawnDelay - age,
                                 .harm = 0.6f});
    }

    for (const Object* marker : FindAllWithTag(content::WarningTags::blast)) {
        // The view is widened by the blast's radius, since a blast centred outside it can still
        // reach in.
        if (!view.Grown(content::blastRadius).Contains(marker->Position())) continue;
        const float left = explosionDelay - AgeOf(Follow(*marker, marker->Position()));
        // The margins allow for errors in timing: at an age of 0.5 s there are 0.7 s left, and the
        // danger lasts from 0.5 to 0.85 s.
        sight.dangers.push_back({.position = marker->Position(),
                                 .radius = content::blastRadius,
                                 .hurtsFrom = left - 0.2f,
                                 .hurtsUntil = left + 0.15f,
                                 .harm = 1.5f});
    }

    for (const Object* warning : FindAllWithTag(content::WarningTags::line)) {
        const auto& hint = warning->Require<HintLine>();
        const Vec2 start = hint.Line().points.front(), end = hint.Line().points.back();
        const float width = hint.Line().startWidth;
        const Shape band = Shape::Box((start + end) / 2.f, {Distance(start, end), width}, Direction(start, end));
        // Tests the whole band, because a line can cross the view with both of its ends outside.
        if (!Overlap(band, Shape::Box(view.Center(), view.Size(), {1.f, 0.f}))) continue;

        // A lane only hurts where its runner is, and that is seen as a body.
        const bool isLane = width > narrowestLane;
        // The width tells the two kinds apart. After 0.5 s a lane has 1 s left, while a laser is
        // already firing.
        const float left = (isLane ? laneDelay : laserDelay) - AgeOf(Follow(*warning, end));
        sight.dangers.push_back({.position = start,
                                 .radius = width / 2.f,
                                 .reach = end - start,
                                 .hurtsFrom = left,
                                 .harm = isLane ? 0.15f : 1.f});
    }
}

void Eyes::SeeOrbs() {
    // Orbs in view are forgotten and then listed afresh, so collected ones vanish, while those out
    // of view are remembered where they last lay.
    std::erase_if(knownOrbs, [&](Vec2 orb) { return view.Contains(orb); });
    for (const Object* orb : FindAllWithTag(Xp::tag)) {
        if (view.Contains(orb->Position())) knownOrbs.push_back(orb->Position());
    }
    sight.orbs = knownOrbs;
}

void Eyes::SeeGrass() {
    FlowFieldGrid* grid = FlowFieldGrid::Instance;
    if (!grid) return;
    const FlowFieldCell& here = grid->GetCellFromWorldPosition(hero);
    // Up to 15 by 15 cells around the hero, cut off at the edges of the grid: in column 3 it runs
    // from 0 to 10.
    for (int x = std::max(here.x - grassLookAround, 0); x <= std::min(here.x + grassLookAround, grid->width - 1); ++x) {
        for (int y = std::max(here.y - grassLookAround, 0); y <= std::min(here.y + grassLookAround, grid->height - 1);
             ++y) {
            if (grid->Cell(x, y).cost > 1.f) sight.goodGround.push_back(grid->GetWorldPosition(x, y));
        }
    }
}

}  // namespace sim
