/*
 * Picks a move by scoring imagined walks against a forecast of the fight. ChooseMove builds one
 * Outlook, which ages the glance to the present and drops what is too far off to matter. Walk then
 * turns each candidate into a path of seven points, and Worth weighs its gains against its risk.
 * Plain walks are tried first, because the risk of the best one decides whether dashes are tried
 * at all.
 */
#include "sim/tactics.hpp"

#include <array>

namespace sim {
namespace {

using namespace engine;

constexpr int stepCount = 6;
constexpr float stepSeconds = 0.15f;
// 6 steps of 0.15 s look 0.9 s ahead.
constexpr float horizon = stepCount * stepSeconds;
/// A walk keeps its first heading for this many steps, and may then turn or stop.
constexpr int stepsBeforeTurn = 2;
/// What lies further ahead is less certain, and can still be mended.
constexpr float fadePerStep = 0.8f;
constexpr std::size_t mostDangers = 28;
constexpr std::size_t mostTargets = 6;
constexpr std::size_t mostOrbs = 10;
constexpr int dashDirections = 8;

// What things are worth, against each other.
constexpr float hitCost = 14.f;
// Grows from 0 at nearMissWidth to 2.5 at the edge of a danger. A hit adds hitCost on top, so just
// inside the edge costs about 16.5.
constexpr float nearMissCost = 2.5f;
constexpr float nearMissWidth = 0.9f;
constexpr float crowdCost = 0.5f;
constexpr float wallCost = 2.f;
constexpr float wallWidth = 6.f;
constexpr float dashCost = 9.f;
constexpr float turnCost = 0.15f;
constexpr float strikeGain = 1.f;
constexpr float approachGain = 0.22f;
constexpr float bossGain = 0.45f;
constexpr float orbGain = 1.6f;
constexpr float orbPull = 14.f;
constexpr float groundGain = 0.5f;
constexpr float homePull = 0.05f;

using Path = std::array<Vec2, stepCount + 1>;

float DistanceToSegment(Vec2 point, Vec2 start, Vec2 reach) {
    // The share of the segment at which it comes closest to the point, held between its ends. With
    // start (0, 0), reach (4, 0) and point (6, 0) it is 1, and the distance is 2.
    const float along = Clamp01(Dot(point - start, reach) / reach.LengthSquared());
    return Distance(point, start + reach * along);
}

template <class T, class Remoteness>
void KeepNearest(std::vector<T>& things, std::size_t count, Remoteness remoteness) {
    if (things.size() <= count) return;
    // Only separates the nearest from the rest, which is cheaper than sorting. The kept ones are
    // in no particular order.
    std::ranges::nth_element(things, things.begin() + static_cast<std::ptrdiff_t>(count), {}, remoteness);
    things.resize(count);
}

/// The glance, brought up to the present and cut down to what can matter within the horizon.
class Outlook {
public:
    Outlook(const Sight& sight, float age, const Hero& hero)
        : sight(sight),
          hero(hero),
          targets(sight.targets),
          nearOrbs(sight.orbs),
          caution(1.f / std::max(sight.health * sight.health, 0.12f)) {
        // Caution is 1 at full health, 4 at half, and stops growing at about 8.3 once health falls
        // below roughly 0.35.
        for (Danger danger : sight.dangers) {
            // Counts only the time since it began to move: with movesFrom 0.2 and an age of 0.5 it
            // has moved for 0.3 s. The three times are then shifted so that 0 means now.
            danger.position += danger.velocity * std::max(age - danger.movesFrom, 0.f);
            danger.movesFrom -= age;
            danger.hurtsFrom -= age;
            danger.hurtsUntil -= age;
            // Takes in the hero's size, so that the hero is a mere point in all later distances.
            danger.radius += hero.radius;
            // Drops what no longer hurts, and what stays beyond a near miss even if the hero
            // dashes towards it.
            if (danger.hurtsUntil > 0.f && Slack(danger) < hero.dashDistance + nearMissWidth) dangers.push_back(danger);
        }
        for (Target& target : targets) {
            target.position += target.velocity * age;
            // Gathered before the targets are cut down, so that a distant boss still draws the
            // hero when six lesser enemies are nearer.
            if (target.isBoss) bosses.push_back(target.position);
        }
        bosses.insert(bosses.end(), sight.lostBosses.begin(), sight.lostBosses.end());

        KeepNearest(dangers, mostDangers, [&](const Danger& danger) { return Slack(danger); });
        KeepNearest(targets, mostTargets,
                    [&](const Target& it) { return (it.position - hero.position).LengthSquared(); });
        KeepNearest(nearOrbs, mostOrbs, [&](Vec2 orb) { return (orb - hero.position).LengthSquared(); });
    }

    // Each point is confined by itself, so a walk into a wall slides along it instead of stopping.
    // The first two steps follow `first`, the other four `then`.
    Path Walk(Vec2 start, Vec2 first, Vec2 then) const {
        Path path{Confined(start)};
        for (int step = 0; step < stepCount; ++step) {
            path[step + 1] =
                Confined(path[step] + (step < stepsBeforeTurn ? first : then) * (hero.speed * stepSeconds));
        }
        return path;
    }

    float Worth(const Path& path) const { return Strikes(path) + Loot(path) + Prospects(path.back()) - Risk(path); }

    float Risk(const Path& path) const {
        float risk = 0.f;
        for (const Danger& danger : dangers) risk += danger.harm * RiskFrom(danger, path);
        return risk * caution;
    }

    bool HasTargetInRange() const { return GapToTargets(hero.position, 0.f) <= 0.f; }

private:
    Vec2 Confined(Vec2 point) const {
        return {Clamp(point.x, hero.room.min.x, hero.room.max.x), Clamp(point.y, hero.room.min.y, hero.room.max.y)};
    }

    /// The room that would be left if both made straight for each other.
    float Slack(const Danger& danger) const {
        // Goes below zero when they can meet within the horizon. At a distance of 12, with radius
        // 1 and speeds 4 and 6, it is 12 - 1 - 9 = 2.
        return DistanceToSegment(hero.position, danger.position, danger.reach) - danger.radius -
               (hero.speed + danger.velocity.Length()) * horizon;
    }

    /// A danger hurts once at most, so only its worst moment counts.
    static float RiskFrom(const Danger& danger, const Path& path) {
        const bool isBand = danger.reach != Vec2{};
        const float stride = danger.velocity.Length() * stepSeconds;
        Vec2 at = danger.position;
        float worst = 0.f, fade = 1.f;
        for (int step = 0; step < stepCount; ++step, fade *= fadePerStep) {
            const float end = static_cast<float>(step + 1) * stepSeconds;
            // Where the danger is as seen from the hero, taken before either of them moves in this
            // step.
            const Vec2 before = at - path[step];
            if (danger.homing) {
                // Chases the place where the hero stood when the step began, so it trails a moving
                // hero.
                at = MoveTowards(at, path[step], stride);
            } else if (end > danger.movesFrom) {
                at += danger.velocity * stepSeconds;
            }
            // Skips steps outside the time in which it hurts. This must come after the movement
            // above, or the danger would lag behind in later steps.
            if (end < danger.hurtsFrom || end - stepSeconds > danger.hurtsUntil) continue;

            // Between two steps a fast shot would pass unnoticed, so the whole relative motion is measured.
            const Vec2 after = at - path[step + 1];
            // Seen from the hero, a circle travels from `before` to `after`, and the gap is its
            // closest approach to the origin. The first step leaves out the first 40 % of that
            // motion, so a walk that is clear of a present touch by then is not charged with a
            // hit. A band is measured at the step's end only.
            const float gap = (isBand ? DistanceToSegment(path[step + 1], at, danger.reach)
                                      : DistanceToSegment({}, Lerp(before, after, step ? 0.f : 0.4f),
                                                          (after - before) * (step ? 1.f : 0.6f))) -
                              danger.radius;
            // Exceeds 1 inside the danger, so deeper is worse: a gap of -0.9 gives 2, which costs
            // 5 + 14 = 19 before fading. In the third step the same hit weighs 0.64 times as much.
            const float closeness = 1.f - gap / nearMissWidth;
            if (closeness > 0.f)
                worst = std::max(worst, fade * (nearMissCost * closeness + (gap < 0.f ? hitCost : 0.f)));
        }
        if (!danger.homing) return worst;
        // Keeps some distance from pursuers even when they do not hit: 0.5 on top of the hero,
        // 0.25 at a distance of 2.
        return worst + crowdCost / (1.f + 0.25f * (at - path.back()).LengthSquared());
    }

    /// How much nearer the hero would have to be to strike the nearest enemy.
    float GapToTargets(Vec2 from, float seconds) const {
        // Stays infinite without targets, so HasTargetInRange is false then. Strikes returns early
        // for the same reason, as an infinite gap would ruin the sum.
        float gap = infinity;
        for (const Target& target : targets) {
            gap = std::min(gap, Distance(from + hero.toFeet, target.position + target.velocity * seconds));
        }
        // A tenth of the range is kept in reserve: a range of 5 counts as reached at 4.5.
        return gap - 0.9f * hero.attackRange;
    }

    float Strikes(const Path& path) const {
        if (targets.empty()) return 0.f;
        float gain = 0.f;
        // Samples the walk after 0.3, 0.6 and 0.9 s. Out of reach, a gap of 3 costs 0.22.
        for (int step = 2; step <= stepCount; step += 2) {
            const float gap = GapToTargets(path[step], static_cast<float>(step) * stepSeconds);
            gain += gap <= 0.f ? strikeGain : -approachGain * gap / 3.f;
            for (Vec2 spot : sight.goodGround) {
                if ((spot - path[step] - hero.toFeet).LengthSquared() < 0.5f) {
                    gain += 2.f * groundGain;
                    // Overlapping spots count once.
                    break;
                }
            }
        }
        return gain;
    }

    float Loot(const Path& path) const {
        float gain = 0.f;
        for (Vec2 orb : nearOrbs) {
            float nearest = infinity, fade = 1.f;
            // Stops at the first step that collects the orb, so `fade` tells how early that was:
            // 0.93 for the first step, about 0.86 for the second.
            for (int step = 1; step <= stepCount && nearest > Square(hero.pickupRadius); ++step, fade *= 0.93f) {
                nearest = std::min(nearest, (orb - path[step]).LengthSquared());
            }
            const float left = std::sqrt(nearest) - hero.pickupRadius;
            // The pull also works on orbs beyond reach: 14 / 6 at the pickup radius, 1 when 8
            // further away.
            gain += orbPull / (6.f + std::max(left, 0.f)) + (left <= 0.f ? orbGain * fade : 0.f);
        }
        return gain;
    }

    /// How good a place is to be in afterwards.
    float Prospects(Vec2 place) const {
        // The distance to the nearer wall on each axis.
        const Vec2 toWalls = hero.room.Size() * 0.5f -
                             Vec2{std::abs(place.x - hero.room.Center().x), std::abs(place.y - hero.room.Center().y)};
        const Vec2 squeeze{Clamp01(1.f - toWalls.x / wallWidth), Clamp01(1.f - toWalls.y / wallWidth)};
        float worth = -homePull * Distance(place, hero.room.Center());
        // Squaring the sum makes corners far worse than walls: touching one wall costs 2, a corner
        // 8. Without dangers, walls cost nothing here.
        if (!dangers.empty()) worth -= wallCost * Square(squeeze.x + squeeze.y);

        // Nothing is lost within 0.8 of the attack range plus 1. Beyond that, each unit away from
        // a boss costs 0.45.
        for (Vec2 boss : bosses)
            worth -= bossGain * std::max(Distance(place, boss) - 0.8f * hero.attackRange - 1.f, 0.f);

        // Zero without good ground, so that the root below takes nothing off.
        float toGround = sight.goodGround.empty() ? 0.f : infinity;
        for (Vec2 spot : sight.goodGround) toGround = std::min(toGround, (spot - place - hero.toFeet).LengthSquared());
        return worth - groundGain * 0.5f * std::sqrt(toGround);
    }

    static float Square(float value) { return value * value; }

    // Held by reference, like the hero: both must outlive the Outlook.
    const Sight& sight;
    const Hero& hero;
    std::vector<Danger> dangers;
    std::vector<Target> targets;
    std::vector<Vec2> bosses;
    std::vector<Vec2> nearOrbs;
    float caution;
};

Vec2 Compass(int index, int count) {
    return Vec2::FromAngle(360.f * static_cast<float>(index) / static_cast<float>(count));
}

}  // namespace

Move ChooseMove(const Sight& sight, float age, const Hero& hero, Vec2 formerHeading, int headings) {
    const Outlook outlook(sight, age, hero);
    Move best;
    Path bestPath{};
    float bestWorth = -infinity;
    // A dash only shifts the start of the walk and takes no time in the forecast. The turning cost
    // damps jitter: a full reversal costs 0.3.
    const auto consider = [&](const Move& move, Vec2 then, float cost) {
        const Path path =
            outlook.Walk(hero.position + move.dash.value_or(Vec2{}) * hero.dashDistance, move.heading, then);
        const float worth = outlook.Worth(path) - cost - turnCost * Distance(move.heading, formerHeading);
        // A tie keeps the earlier candidate, so standing still wins against a walk that is no
        // better.
        if (worth <= bestWorth) return;
        best = move;
        bestPath = path;
        bestWorth = worth;
    };

    consider({}, {}, 0.f);
    for (int i = 0; i < headings; ++i) {
        const Vec2 heading = Compass(i, headings);
        const Vec2 side = heading.Perpendicular();
        // Goes on, turns to either side or stops after the first heading. 16 headings make 64
        // walks besides standing.
        for (Vec2 then : {heading, side, -side, Vec2{}}) consider({heading}, then, 0.f);
    }

    const bool wantsPower = hero.dashEmpowers && sight.health > 0.6f && outlook.HasTargetInRange();
    const float cost = wantsPower ? -1.f : dashCost;
    // The cost is also the threshold: normally dashes are tried only if the best walk risks more
    // than 9. With -1 a risk of zero suffices, and the dash gains a bonus.
    if (hero.dashDistance > 0.f && outlook.Risk(bestPath) > cost) {
        for (int i = 0; i < dashDirections; ++i) {
            const Vec2 direction = Compass(i, dashDirections);
            const Vec2 side = direction.Perpendicular();
            for (Vec2 heading : {direction, side, -side, Vec2{}}) consider({heading, direction}, heading, cost);
        }
    }
    return best;
}

}  // namespace sim
