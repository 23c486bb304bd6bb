/*
 * Draws a circle around its host at a radius that the subclass supplies, and lets a button toggle
 * it. Each frame compares that radius with the last one drawn and rebuilds the points only on a
 * difference, then applies the flag that the button handler flips.
 */
#include "game/player/range_visualization.hpp"

#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void RangeVisualization::EnableStep() {
    showVisualization->started.Subscribe(*this, [this](const InputContext&) {
        // While time stands still the press is ignored, so the circle keeps its state through a
        // pause.
        if (Time::Scale() > 0.f) isRangeVisible = !isRangeVisible;
    });
}

void RangeVisualization::Prepare() {
    lineRenderer = Host().Require<LineRenderer>();
    isRangeVisible = false;
    lineRenderer->loop = true;
    lineRenderer->worldSpace = false;
    lineRenderer->SetWidth(width);
    DrawCircle();
}

void RangeVisualization::FrameStep() {
    if (RangeCalculator() != range) DrawCircle();
    lineRenderer->SetEnabled(isRangeVisible);
}

void RangeVisualization::DrawCircle() {
    range = RangeCalculator();
    lineRenderer->points.clear();
    for (int i = 0; i < segments; ++i) {
        const float turn = static_cast<float>(i) / static_cast<float>(segments);
        // The points are in local space and the line loops, so the last point joins the first
        // without a repeat. With 512 segments, point 128 lies at 90 degrees.
        lineRenderer->points.push_back(Vec2::FromAngle(turn * 360.f) * range);
    }
}

float AttackRangeVisualization::RangeCalculator() const { return AttackManager::calculateAttackRange(); }

float DashRangeVisualization::RangeCalculator() const {
    return static_cast<float>(GameSettings::Instance().dashDistance);
}

}  // namespace game
