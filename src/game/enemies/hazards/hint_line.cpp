/*
 * Remembers the line's look at creation and restores it on every `Init`, so that a reused line
 * shows nothing of its last user.
 */
#include "game/enemies/hazards/hint_line.hpp"

namespace game {

void HintLine::CreateStep() {
    line = Host().Require<LineRenderer>();
    plainMaterial = line->material;
    plainColor = line->color;
}

void HintLine::Init(Vec2 startPosition, Vec2 endPosition, float lineWidth) {
    line->points = {startPosition, endPosition};
    line->SetWidth(lineWidth);
    line->material = plainMaterial;
    line->color = plainColor;
}

}  // namespace game
