/// Circles around the player that show the reach of the attack and of the dash. A button switches them on and off.
#pragma once

#include "engine/input/input_action.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

class RangeVisualization : public Component {
public:
    void EnableStep() override;
    void Prepare() override;
    void FrameStep() override;
    void DisableStep() override { showVisualization->started.Unsubscribe(*this); }

    Ref<InputAction> showVisualization;
    int segments = 512;
    float width = 0.1f;

private:
    virtual float RangeCalculator() const = 0;

    void DrawCircle();

    bool isRangeVisible = false;
    Ref<LineRenderer> lineRenderer;
    float range = 0.f;
};

class AttackRangeVisualization final : public RangeVisualization {
    float RangeCalculator() const override;
};

class DashRangeVisualization final : public RangeVisualization {
    float RangeCalculator() const override;
};

}  // namespace game
