#include "game/tutorial/speech_place.hpp"

#include <algorithm>
#include <limits>
#include <vector>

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

Rect PlaceSpeech(const Rect& wished, std::span<const Rect> keepClear, const Rect& screen) {
    const auto clear = [&](const Rect& rect) {
        return std::ranges::all_of(keepClear, [&](const Rect& other) { return Apart(rect, other); });
    };
    const Rect pushed = OnScreen(wished, screen);
    if (clear(pushed)) return pushed;

    // Above, below and to either side of each thing in the way, and once more from there, since making way for one
    // thing may lead into another.
    const auto around = [&](const Rect& from, std::vector<Rect>& into) {
        for (const Rect& other : keepClear) {
            into.push_back(OnScreen(Shifted(from, {0.f, other.max.y - from.min.y}), screen));
            into.push_back(OnScreen(Shifted(from, {0.f, other.min.y - from.max.y}), screen));
            into.push_back(OnScreen(Shifted(from, {other.min.x - from.max.x, 0.f}), screen));
            into.push_back(OnScreen(Shifted(from, {other.max.x - from.min.x, 0.f}), screen));
        }
    };
    std::vector<Rect> candidates;
    around(wished, candidates);
    const std::size_t firstSteps = candidates.size();
    for (std::size_t i = 0; i < firstSteps; ++i) {
        const Rect from = candidates[i];  // the list grows under it
        around(from, candidates);
    }

    const Rect* best = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Rect& candidate : candidates) {
        const float way = (candidate.min - wished.min).Length();
        if (Fits(candidate, screen) && clear(candidate) && way < shortest) {
            best = &candidate;
            shortest = way;
        }
    }
    return best ? *best : pushed;
}

}  // namespace game
