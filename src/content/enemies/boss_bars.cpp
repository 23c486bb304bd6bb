#include "content/enemies/boss_bars.hpp"

#include "content/enemies/enemy_colors.hpp"
#include "content/hud/hud.hpp"
#include "content/ui/theme.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"

namespace content {
namespace {

/// Stays over the boss's head as far as the view allows, and keeps clear of the HUD along the top.
class BarAnchor : public Component {
public:
    explicit BarAnchor(float aboveFeet) : height(aboveFeet) {}

private:
    void DrawStep() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec2 wanted = camera->WorldToViewport(Host().Parent()->Position() + Vec2{0.f, height});
        const Rect room{{0.07f, 0.02f}, {0.93f, 0.76f}};  // fractions of the view
        Host().SetPosition(camera->ViewportToWorld(
            {Clamp(wanted.x, room.min.x, room.max.x), Clamp(wanted.y, room.min.y, room.max.y)}));
    }

    float height;
};

/// A bar would show through the menus that come up while the game stands still.
class HiddenInPauses : public Component {
    void DrawStep() override { Host().Require<UiRect>().alpha = Time::Scale() > 0.f ? 1.f : 0.f; }
};

struct BarShape {
    float width, thickness, titleSize;
};

Bar& AddTitledBar(Object& boss, std::string title, BarShape shape, Vec2 offset) {
    Object& canvas = boss.AddChild("BossCanvas");
    canvas.Add<Canvas>(CanvasOrder::hud - 1);

    const float titleHeight = shape.titleSize * 1.3f;
    const Vec2 size{shape.width, shape.thickness + titleHeight};
    Object& frame = AddRect(canvas, "BossBar", Placement::At(Anchor::bottom, offset, size)).Host();
    AddLabel(frame, "Title", Placement::At(Anchor::top, {}, {shape.width, titleHeight}), std::move(title),
             Outlined(TitleStyle(shape.titleSize, Palette::gold)));

    const Placement slot = Placement::At(Anchor::bottom, {}, {shape.width, shape.thickness});
    Object& track = AddImage(frame, "Track", slot, "ui/bar_track").Host();
    const Placement inside = Placement::Fill(shape.thickness * 0.18f);
    frame.Add<HiddenInPauses>();
    frame.Add<GrowsOnSquarerScreens>();
    auto& bar = frame.Add<Bar>();
    // The front fill fades as it empties, so the one behind it must read as health too.
    bar.trailingFillImage = AddImage(track, "Trail", inside, "ui/bar_fill", EnemyColors::amber);
    bar.fillImage = AddImage(track, "Fill", inside, "ui/bar_fill", EnemyColors::harm);
    return bar;
}

}  // namespace

Bar& AddBarAboveHead(Object& boss, std::string title, float height) {
    Bar& bar = AddTitledBar(boss, std::move(title), {230.f, 22.f, 28.f}, {});
    UiRect& frame = bar.Host().Require<UiRect>();
    frame.pin = {.target = boss.AddChild("BarAnchor").Add<BarAnchor>(height).Host()};
    frame.keepOnScreen = true;
    return bar;
}

Bar& AddFinalBossBar(Object& boss, std::string title) {
    return AddTitledBar(boss, std::move(title), {960.f, 34.f, 42.f}, {0.f, 44.f});
}

}  // namespace content
