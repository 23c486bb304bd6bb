/// The look of a warning along a path: a band with round ends, in which chevrons stream the way the harm will go.
#pragma once

#include "content/prelude.hpp"
#include "engine/render/line_renderer.hpp"

namespace content {

class Lane : public Component {
public:
    static Lane& AddTo(Object& object);

    /// Its two points and its width decide all the rest.
    LineRenderer& Band() const { return *band; }

private:
    void EnableStep() override { shownAt = Time::Now(); }
    void DrawStep() override;

    Ref<LineRenderer> band, rearCap, frontCap, chevrons, beam;
    Sprite bandSprite;
    float shownAt = 0.f;
};

}  // namespace content
