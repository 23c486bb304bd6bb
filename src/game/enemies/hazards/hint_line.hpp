/// A pooled band on the ground that shows where something is about to fly.
#pragma once

#include "engine/render/line_renderer.hpp"
#include "game/services/pool.hpp"

namespace game {

class HintLine : public Component {
public:
    /// Also gives the line back the material and colours of its template, which its last user may have changed.
    void Init(Vec2 startPosition, Vec2 endPosition, float lineWidth);

    LineRenderer& Line() const { return *line; }

    void CreateStep() override;

private:
    Ref<LineRenderer> line;
    Material plainMaterial;
    Gradient plainColor = Color::White();
};

using HintLinePool = Pool<HintLine>;

}  // namespace game
