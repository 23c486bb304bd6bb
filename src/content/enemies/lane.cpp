#include "content/enemies/lane.hpp"

#include "content/enemies/enemy_colors.hpp"

namespace content {
namespace {

/// A narrower lane has no room for chevrons, and shows a beam that swells instead.
constexpr float roomForChevrons = 1.f;

LineRenderer& AddLine(Object& object, Sprite sprite) {
    auto& line = object.Add<LineRenderer>(Sorting{SortingLayer::Hazards, -2});
    line.sprite = sprite;
    return line;
}

void Lay(LineRenderer& line, Vec2 from, Vec2 to, float width, Color color) {
    line.points = {from, to};
    line.SetWidth(width);
    line.color = color;
}

}  // namespace

Lane& Lane::AddTo(Object& object) {
    LineRenderer& band = AddLine(object, Sprites::Get("hazards/lane"));
    Object& trim = object.AddChild("Trim");
    auto& lane = object.Add<Lane>();
    lane.band = band;
    lane.rearCap = AddLine(trim, Sprites::Get("hazards/lane_cap"));
    lane.frontCap = AddLine(trim, Sprites::Get("hazards/lane_cap"));
    lane.chevrons = AddLine(trim, Sprites::Get("hazards/lane_arrow"));
    lane.chevrons->scrollSpeed = 6.f;
    lane.beam = AddLine(trim, Sprites::Stroke());
    return lane;
}

void Lane::DrawStep() {
    if (band->points.size() < 2) return;
    const Vec2 from = band->points.front(), to = band->points.back();
    const float width = band->startWidth;
    const float age = Time::Now() - shownAt;

    const Vec2 reach = Direction(from, to) * (width / 2.f);
    Lay(*rearCap, from, from - reach, width, Color::White());
    Lay(*frontCap, to, to + reach, width, Color::White());

    const bool wide = width >= roomForChevrons;
    chevrons->SetEnabled(wide);
    chevrons->repeatLength = 0.3f * width;
    Lay(*chevrons, from, to, 0.36f * width, Color::White().WithAlpha(0.4f + 0.15f * std::sin(age * 12.f)));
    beam->SetEnabled(!wide);
    Lay(*beam, from, to, width * Lerp(0.12f, 0.5f, Clamp01(age * 2.f)), EnemyColors::harm.WithAlpha(0.75f));
}

}  // namespace content
