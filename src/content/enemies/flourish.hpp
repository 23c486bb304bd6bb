/// A small animation that is a formula of its object's age. It only runs when the game is drawn, so it must never move
/// anything that the rules look at.
#pragma once

#include <functional>

#include "content/prelude.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace content {

class Flourish : public Component {
public:
    /// Gets the object's sprite, and the game seconds since the object was last activated.
    using Formula = std::function<void(SpriteRenderer& picture, float age)>;

    Flourish(SpriteRenderer& animated, Formula pose) : picture(animated), formula(std::move(pose)) {}

private:
    void EnableStep() override { birth = Time::Now(); }
    void DrawStep() override { formula(*picture, Time::Now() - birth); }

    Ref<SpriteRenderer> picture;
    Formula formula;
    float birth = 0.f;
};

/// Adds a child with an unlit sprite, which the formula, if any, animates.
inline SpriteRenderer& AddPicture(Object& parent, std::string_view sprite, Sorting sorting,
                                  Flourish::Formula formula = {}) {
    Object& child = parent.AddChild("Picture");
    auto& picture = child.Add<SpriteRenderer>(Sprites::Get(sprite), sorting, Material::Unlit());
    if (formula) child.Add<Flourish>(picture, std::move(formula));
    return picture;
}

/// Rises from 0 to a little over 1, and has settled on 1 when `t` is 1.
inline float PopIn(float t) {
    const float rest = Clamp01(t) - 1.f;
    return 1.f + rest * rest * (2.7f * rest + 1.7f);
}

}  // namespace content
