/*
 * Draws a warning along a path, deriving every part from the two points and the width of one line,
 * the band. AddTo builds the band on the object and the other lines on a child, and whoever owns
 * the lane then sets only the band. DrawStep reads the band anew each time and lays the rest to
 * match, so the path may move or change width while it is shown. The pulse and the heat count from
 * the moment the lane was last enabled.
 */
#include "content/enemies/lane.hpp"

#include "content/enemies/enemy_colors.hpp"
#include "game/enemies/hazards/laser_projectile.hpp"

namespace content {
namespace {

/// A narrower lane is a laser's: a plain stroke in the laser's colour, with a beam in it that heats up.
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
    // DrawStep swaps the band's sprite for a plain stroke on narrow lanes, so the original is kept
    // here to return to.
    lane.bandSprite = band.sprite;
    lane.rearCap = AddLine(trim, Sprites::Get("hazards/lane_cap"));
    lane.frontCap = AddLine(trim, Sprites::Get("hazards/lane_cap"));
    lane.chevrons = AddLine(trim, Sprites::Get("hazards/lane_arrow"));
    lane.chevrons->scrollSpeed = 6.f;
    lane.beam = AddLine(trim, Sprites::Stroke());
    return lane;
}

void Lane::DrawStep() {
    // Without two points there is no path, and the other lines stay as they were last laid.
    if (band->points.size() < 2) return;
    const Vec2 from = band->points.front(), to = band->points.back();
    const float width = band->startWidth;
    const float age = Time::Now() - shownAt;

    const bool wide = width >= roomForChevrons;
    band->sprite = wide ? bandSprite : Sprites::Stroke();
    for (LineRenderer* trim : {rearCap, frontCap, chevrons}) trim->SetEnabled(wide);
    beam->SetEnabled(!wide);

    if (wide) {
        // Each cap runs outward from its end by half the width. A lane from x = 0 to x = 10 with
        // width 2 is thus drawn from -1 to 11.
        const Vec2 reach = Direction(from, to) * (width / 2.f);
        Lay(*rearCap, from, from - reach, width, Color::White());
        Lay(*frontCap, to, to + reach, width, Color::White());
        // Up to a width of 3.75 the chevrons keep their least size of 0.9; beyond that they grow
        // with the lane.
        const float chevronSize = std::max(0.24f * width, 0.9f);
        chevrons->repeatLength = 1.7f * chevronSize;
        Lay(*chevrons, from, to, chevronSize, Color::White().WithAlpha(0.5f + 0.15f * std::sin(age * 12.f)));
    } else {
        // Halfway through the warning the beam has a fifth of the lane's width but only a quarter
        // of its colour change, since the heat is squared for the colour. The brightening thus
        // comes mostly at the end.
        const float heat = Clamp01(age / LaserProjectile::warningTime);
        Lay(*beam, from, to, width * Lerp(0.1f, 0.3f, heat),
            Lerp(EnemyColors::harm, Color::Hex(0xffc8cc), heat * heat));
    }
}

}  // namespace content
