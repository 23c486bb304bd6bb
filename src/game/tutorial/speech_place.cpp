#include "game/tutorial/speech_place.hpp"

#include <algorithm>
#include <limits>

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

/// How far to move a span so that it lies within another, when it fits there.
float Inside(float low, float high, float from, float to) { return std::max(from - low, std::min(to - high, 0.f)); }

Rect OnScreen(const Rect& rect, const Rect& screen) {
    return Shifted(rect, {Inside(rect.min.x, rect.max.x, screen.min.x, screen.max.x),
                          Inside(rect.min.y, rect.max.y, screen.min.y, screen.max.y)});
}

bool Fits(const Rect& rect, const Rect& screen) { return screen.Contains(rect.min) && screen.Contains(rect.max); }

// Strictly apart: touching edges do not cover anything.
bool Apart(const Rect& one, const Rect& other) {
    return one.max.x <= other.min.x || other.max.x <= one.min.x || one.max.y <= other.min.y || other.max.y <= one.min.y;
}

}  // namespace

Rect PlaceSpeech(const Rect& wished, const Rect& hero, const Rect& screen) {
    const Rect pushed = OnScreen(wished, screen);
    if (Apart(pushed, hero)) return pushed;

    const Rect candidates[] = {
        OnScreen(Shifted(wished, {0.f, hero.max.y - wished.min.y}), screen),
        OnScreen(Shifted(wished, {0.f, hero.min.y - wished.max.y}), screen),
        OnScreen(Shifted(wished, {hero.min.x - wished.max.x, 0.f}), screen),
        OnScreen(Shifted(wished, {hero.max.x - wished.min.x, 0.f}), screen),
    };
    const Rect* best = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Rect& candidate : candidates) {
        const float way = (candidate.min - wished.min).Length();
        if (Fits(candidate, screen) && Apart(candidate, hero) && way < shortest) {
            best = &candidate;
            shortest = way;
        }
    }
    return best ? *best : pushed;
}

}  // namespace game
