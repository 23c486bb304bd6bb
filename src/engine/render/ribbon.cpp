#include "engine/render/ribbon.hpp"

namespace engine {
namespace {

/// Cutting a band into pieces shorter than this adds quads and nothing to see.
constexpr float finePiecePixels = 16.f;

struct Joint {
    Vec2 position;
    /// From the middle to the left edge of a band that is two units wide.
    Vec2 side;
    float distance = 0.f;
};

/// Keeps the band's width round a bend, short of the spike that a hairpin would give.
Vec2 Mitre(Vec2 incoming, Vec2 outgoing) {
    const Vec2 side = (incoming + outgoing).Normalized().Perpendicular();
    const Vec2 straight = (outgoing == Vec2{} ? incoming : outgoing).Perpendicular();
    return side / std::max(Dot(side, straight), 0.6f);
}

std::vector<Joint> JointsOf(std::span<const Vec2> points, bool loop) {
    std::vector<Joint> joints;
    const auto add = [&](Vec2 point) {
        const float step = joints.empty() ? 0.f : Distance(joints.back().position, point);
        if (joints.empty()) joints.push_back({point});
        if (step > 0.001f && std::isfinite(step)) joints.push_back({point, {}, joints.back().distance + step});
    };
    for (const Vec2 point : points) add(point);
    if (loop && !points.empty()) add(points.front());
    if (joints.size() < 2) return {};

    const auto heading = [&](std::size_t i) { return Direction(joints[i].position, joints[i + 1].position); };
    const std::size_t last = joints.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 incoming = i > 0 ? heading(i - 1) : loop ? heading(last - 1) : Vec2{};
        const Vec2 outgoing = i < last ? heading(i) : loop ? heading(0) : Vec2{};
        joints[i].side = Mitre(incoming, outgoing);
    }
    return joints;
}

}  // namespace

void Ribbon::Draw(DrawList& list, std::span<const Vec2> points, const Material& material) const {
    const std::vector<Joint> joints = JointsOf(points, loop);
    if (joints.empty()) return;

    const Sprite picture = sprite ? sprite : Sprites::Stroke();
    const float length = joints.back().distance;
    const float period = repeatLength > 0.f ? repeatLength : length;
    // A quad blends between its ends only, so a band that changes on its way is cut into short pieces.
    const bool even = color.KeyCount() <= 2 && width.KeyCount() <= 2 && width.At(0.f) == width.At(1.f);
    const float longestPiece = even ? length : std::max(length / 20.f, finePiecePixels / list.PixelsPerUnit());
    // A band thinner than this would flicker, so it turns fainter instead.
    const float thinnest = 2.f / list.PixelsPerUnit();

    float repeatStart = repeatLength > 0.f ? scroll - std::ceil(scroll / period) * period : 0.f;
    for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
        const Joint &from = joints[i], &to = joints[i + 1];
        const auto corner = [&](float distance, float across) -> DrawList::Corner {
            const float t = (distance - from.distance) / (to.distance - from.distance);
            const float wanted = width.At(distance / length), drawn = std::max(wanted, thinnest);
            const float along = Clamp01((distance - repeatStart) / period);
            const Color tint = color.At(distance / length);
            return {Lerp(from.position, to.position, t) + Lerp(from.side, to.side, t) * (drawn * (across - 0.5f)),
                    picture.UvAt({reversed ? 1.f - along : along, across}), tint.WithAlpha(tint.a * wanted / drawn)};
        };
        for (float start = from.distance; start < to.distance;) {
            if (start >= repeatStart + period) repeatStart += period;
            const float end = std::min({to.distance, start + longestPiece, repeatStart + period});
            list.Quad({corner(start, 0.f), corner(end, 0.f), corner(end, 1.f), corner(start, 1.f)}, material);
            start = end;
        }
    }
}

}  // namespace engine
