/// What fills a rectangle of the interface. An object may have several; they are painted in the order of adding.
#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/ui_rect.hpp"

namespace engine {

class Overlay;

class Graphic : public Component {
public:
    explicit Graphic(Color color) : color(color) {}

    /// The rectangle of the same object.
    UiRect& Frame() const { return Host().Require<UiRect>(); }

    /// What a rectangle that fits its content makes room for.
    virtual float PreferredWidth() { return 0.f; }
    virtual float PreferredHeight(float /*width*/) { return 0.f; }
    virtual void Paint(Overlay& overlay, const UiRect& rect, float alpha) = 0;

    Color color;

private:
    void CreateStep() override { Frame().graphics.push_back(this); }
};

inline Tween TweenAlpha(Graphic& graphic, float alpha, float duration) {
    const auto get = [](const Graphic& target) { return target.color.a; };
    const auto set = [](Graphic& target, float value) { target.color.a = value; };
    return Tween::To(graphic, get, set, alpha, duration);
}

}  // namespace engine
