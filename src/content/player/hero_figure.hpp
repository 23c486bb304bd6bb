/// The hero as a puppet of a few parts, which bobs, leans, steps, blinks and holds the weapon. For looks only.
#pragma once

#include <memory>

#include "content/prelude.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace content {

/// The order of the figure's parts, from back to front.
enum class Depth { Cape = -6, Charm, Feet, Weapon, FarArm, WeaponOverHand, Torso, Clasp, NearArm, Head, Eyes };

constexpr Sorting SortedAs(Depth depth) { return {SortingLayer::Figures, static_cast<int>(depth)}; }

/// Marks the point of a weapon that the hero's hand reaches for.
struct Grip final : Component {};

/// The character switcher only sets the torso's sprite and colour; the other parts follow it by name.
class HeroFigure final : public Component {
public:
    /// Builds the parts below `player`, with the torso on the child "Sprite".
    static HeroFigure& AddTo(Object& player);

    Object& Torso() const { return torso->Host(); }

    void DrawStep() override;

    std::shared_ptr<Material> capeMaterial = std::make_shared<Material>(Material::Master());

private:
    struct Costume;

    void Dress();
    void Walk(Vec2 pace);
    void Trail(Vec2 pace);
    void Reach();
    void Blink();

    Ref<SpriteRenderer> torso, cape, head, eyes, charm, nearArm, farArm, nearFoot, farFoot;
    Ref<Object> neck;

    Sprite worn;
    const Costume* costume = nullptr;
    Vec2 lastPosition;
    /// The velocity as a share of the usual speed, smoothed, and as cloth feels it: later and with an overshoot.
    Vec2 easedPace, clothPace, clothMomentum;
    /// Radians; half a turn is one step.
    float stride = 0.f;
    /// From 1 to 0 after a dash or a change of costume.
    float bounce = 0.f;
    float nextBlink = 0.f;
};

}  // namespace content
