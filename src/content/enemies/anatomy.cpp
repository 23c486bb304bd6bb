/*
 * Holds the measurements that `BuildCreature` and the look are built from, as constants that live
 * as long as the program. Builders keep references to them. The header must come first: its
 * `extern` gives these constants a linkage that other sources can see. Creatures face left, so a
 * negative x lies in front, and a field left out keeps the header's default.
 */
#include "content/enemies/anatomy.hpp"

namespace content::Anatomies {

// With no muzzle given, it takes the value of `center`, here {-0.05, 0.55}.
const Anatomy imp{
    .art = "base",
    .center = {-0.05f, 0.55f},
    .radius = 0.8f,
    .height = 1.6f,
    .gait = {.rate = 1.5f, .hop = 0.3f, .squash = 0.12f, .waddle = 3.f},
};

const Anatomy inkcap{
    .art = "base_roam",
    .center = {-0.05f, 0.65f},
    .radius = 0.87f,
    .height = 1.9f,
    .gait = {.rate = 1.7f, .hop = 0.1f, .squash = 0.06f, .waddle = 10.f},
};

// It hovers and has no hop. One wing entry is enough, as `paired` adds the mirrored one; each
// sweeps 76 degrees in all.
const Anatomy bat{
    .art = "bat",
    .center = {0.f, 1.f},
    .radius = 0.55f,
    .height = 1.7f,
    .gait = {.rate = 4.f, .squash = 0.02f, .hover = 0.12f},
    .limbs = {{.art = "bat_wing", .joint = {0.2f, 1.05f}, .paired = true, .swing = 38.f}},
};

// The segments trail behind, each later by 0.2 of a stride, so the ripple runs from head to tail.
// Each also lies one order further back, and the gaps shrink with the scale: 0.47, 0.37, then
// 0.23.
const Anatomy worm{
    .art = "worm",
    .center = {0.f, 0.5f},
    .radius = 0.82f,
    .height = 1.3f,
    .gait = {.rate = 1.6f, .squash = 0.09f},
    .limbs = {{.art = "worm_segment", .joint = {0.58f, 0.f}, .order = -1, .lag = 0.2f, .ripple = 0.22f},
              {.art = "worm_segment", .joint = {1.05f, 0.f}, .order = -2, .scale = 0.82f, .lag = 0.4f, .ripple = 0.26f},
              {.art = "worm_segment", .joint = {1.42f, 0.f}, .order = -3, .scale = 0.64f, .lag = 0.6f, .ripple = 0.22f},
              {.art = "worm_tail", .joint = {1.65f, 0.f}, .order = -4, .swing = 14.f, .lag = 0.8f, .ripple = 0.14f}},
};

// The near arm is in front of the body and the far one behind. A lag of 0.5 makes them swing
// against each other.
const Anatomy brawler{
    .art = "brawler",
    .center = {0.f, 1.25f},
    .radius = 1.25f,
    .height = 2.9f,
    .gait = {.rate = 0.9f, .hop = 0.12f, .squash = 0.04f, .waddle = 4.f},
    .limbs = {{.art = "brawler_arm", .joint = {0.8f, 2.05f}, .order = 2, .swing = 17.f},
              {.art = "brawler_far_arm", .joint = {-0.8f, 2.05f}, .swing = 17.f, .lag = 0.5f}},
};

// Also the shape of a boss at size 2, with a radius of 1.7 and a height of 3.4.
const Anatomy boar{
    .art = "charge",
    .center = {-0.1f, 0.7f},
    .radius = 0.85f,
    .height = 1.7f,
    .gait = {.rate = 2.2f, .hop = 0.14f, .squash = 0.04f, .waddle = 5.f},
};

const Anatomy beetle{
    .art = "charge_roam",
    .center = {-0.1f, 0.6f},
    .radius = 0.8f,
    .height = 1.4f,
    .gait = {.rate = 3.4f, .hop = 0.05f, .squash = 0.03f, .waddle = 3.f},
};

// The muzzle is well above and ahead of the body's circle, on the side where the staff is held.
const Anatomy hexer{
    .art = "range",
    .center = {0.f, 1.f},
    .radius = 0.7f,
    .height = 2.5f,
    .muzzle = {-0.8f, 2.1f},
    .gait = {.rate = 1.2f, .hop = 0.06f, .squash = 0.03f, .waddle = 4.f},
    .limbs = {{.art = "range_staff", .joint = {-0.34f, 1.04f}, .order = 2, .swing = 7.f, .raise = -9.f}},
};

const Anatomy watcher{
    .art = "range_roam",
    .center = {0.f, 1.3f},
    .radius = 0.75f,
    .height = 2.4f,
    .muzzle = {-0.2f, 1.4f},
    .gait = {.rate = 0.8f, .squash = 0.05f, .waddle = 4.f, .hover = 0.16f},
    .limbs = {{.art = "range_roam_tendrils", .joint = {0.f, 0.95f}, .swing = 11.f, .lag = 0.25f}},
};

// Both legs use the same art. Half a stride of lag makes them scissor, and the order of -2 puts
// the second behind the first.
const Anatomy stilt{
    .art = "range_run_away",
    .center = {0.f, 1.25f},
    .radius = 0.7f,
    .height = 2.4f,
    .muzzle = {-1.2f, 1.8f},
    .gait = {.rate = 2.4f, .hop = 0.12f, .squash = 0.02f, .waddle = 2.f},
    .limbs = {{.art = "range_run_away_leg", .joint = {0.f, 0.95f}, .swing = 30.f},
              {.art = "range_run_away_leg", .joint = {0.16f, 0.95f}, .order = -2, .swing = 30.f, .lag = 0.5f}},
};

const Anatomy thavok{
    .art = "thavok",
    .center = {0.f, 1.9f},
    .radius = 1.7f,
    .height = 5.5f,
    .muzzle = {-0.14f, 1.84f},
    .gait = {.rate = 0.8f, .hop = 0.14f, .squash = 0.025f, .waddle = 3.f},
    .limbs = {{.art = "thavok_arm", .joint = {1.25f, 3.1f}, .order = 2, .paired = true, .swing = 6.f, .raise = 55.f}},
};

// Arms, hair and halo lie at -1, -2 and -3, all behind the body. At 14 degrees a second the halo
// takes about 26 seconds to turn once.
const Anatomy maya{
    .art = "maya",
    .center = {0.f, 2.3f},
    .radius = 2.f,
    .height = 7.3f,
    .muzzle = {0.f, 4.4f},
    .gait = {.rate = 0.4f, .squash = 0.01f, .waddle = 1.f, .hover = 0.2f},
    .limbs = {{.art = "maya_arm", .joint = {0.78f, 4.78f}, .paired = true, .swing = 7.f, .lag = 0.2f, .raise = 32.f},
              {.art = "maya_hair", .joint = {0.f, 5.9f}, .order = -2, .swing = 4.f, .lag = 0.35f, .ripple = 0.08f},
              {.art = "maya_halo", .joint = {0.f, 5.7f}, .order = -3, .spin = 14.f}},
};

}  // namespace content::Anatomies
