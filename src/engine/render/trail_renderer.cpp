#include "engine/render/trail_renderer.hpp"

#include "engine/render/draw_queue.hpp"
#include "engine/render/ribbon.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

/// A curve through b and c that also heeds their neighbours.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + ((c - a) + ((a * 2.f - b * 5.f + c * 4.f - d) + ((b - c) * 3.f + d - a) * t) * t) * (0.5f * t);
}

/// A fast swing leaves only a few marks, which would show as corners.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points) {
    std::vector<Vec2> rounded;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 b = points[i], c = points[i + 1];
        const Vec2 a = i > 0 ? points[i - 1] : b * 2.f - c;
        const Vec2 d = i + 2 < points.size() ? points[i + 2] : c * 2.f - b;
        const bool bends = Dot(Direction(a, b), Direction(c, d)) < 0.98f && Distance(b, c) > 0.2f;
        rounded.push_back(b);
        if (!bends) continue;
        for (const float t : {0.25f, 0.5f, 0.75f}) rounded.push_back(CatmullRom(a, b, c, d, t));
    }
    rounded.push_back(points.back());
    return rounded;
}

}  // namespace

void TrailRenderer::DisableStep() {
    Renderer::DisableStep();
    Clear();
}

void TrailRenderer::Submit(DrawQueue& queue) {
    constexpr float margin = 8.f;
    const Mark head{DrawnPlace().origin, Time::Now()};
    if (marks.empty() || marks.back().time < head.time) marks.push_back(head);

    // The end slides along the oldest stretch instead of jumping from mark to mark.
    const float oldest = head.time - time;
    while (marks.size() >= 2 && marks[1].time <= oldest) marks.erase(marks.begin());
    if (marks.size() < 2) return;
    if (Mark& end = marks[0]; end.time < oldest) {
        end = {Lerp(end.position, marks[1].position, (oldest - end.time) / (marks[1].time - end.time)), oldest};
    }
    if (queue.View().Grown(margin).Contains(head.position)) queue.Add(*this, head.position.y);
}

void TrailRenderer::Draw(DrawList& list, int) const {
    std::vector<Vec2> points;
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) points.push_back(mark->position);
    Ribbon{.width = width, .color = color, .sprite = sprite, .reversed = true}.Draw(list, Rounded(points), material);
}

}  // namespace engine
