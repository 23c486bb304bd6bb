/// How each creature is put together and how it moves. Lengths are world units from its feet; all of them face left.
#pragma once

#include <string_view>
#include <vector>

#include "content/prelude.hpp"

namespace content {

/// A part that moves on the body.
struct Limb {
    std::string_view art;
    Vec2 joint;
    /// Below 0 it is behind the body.
    int order = -1;
    float scale = 1.f;
    /// A second, mirrored one grows on the other side.
    bool paired = false;
    /// Degrees to either side in each stride, and how late in the stride, from 0 to 1.
    float swing = 0.f;
    float lag = 0.f;
    /// How far it lifts in each stride.
    float ripple = 0.f;
    /// Degrees at the height of a wind-up.
    float raise = 0.f;
    /// Degrees a second. What spins also glows.
    float spin = 0.f;
};

struct Gait {
    /// Strides a second at full speed.
    float rate = 2.f;
    float hop = 0.f;
    /// As a fraction of the body's size.
    float squash = 0.05f;
    /// Degrees from side to side.
    float waddle = 0.f;
    /// A flier rises and sinks by this much, and beats on while it stays in place.
    float hover = 0.f;
};

struct Anatomy {
    /// The sprites are "enemies/<art>" and "enemies/<art>_eyes".
    std::string_view art;
    /// The circle that hurts and is hurt. A chaser only finds the way into the player's cell, so its circle must reach
    /// the player from that cell's far corner.
    Vec2 center;
    float radius = 0.f;
    float height = 0.f;
    /// Where shots come from, if not from the centre.
    Vec2 muzzle = center;
    Gait gait;
    std::vector<Limb> limbs;
};

namespace Anatomies {
extern const Anatomy imp, inkcap, bat, worm, brawler, boar, beetle, hexer, watcher, stilt, thavok, maya;
}

}  // namespace content
