/*
 * Builds the display over the fight and returns references to the parts that other code writes to.
 * AddHud always makes the corner with the level ring and the two bars; the name of the active
 * scene at the time of the call decides whether a banner with wave texts or with kill counts joins
 * them. The small components animate by watching: LevelGlow polls the game settings, while
 * ShownWith and LastSecondsGlow look at a text each time they draw. Code that changes a level or a
 * text therefore has no need to notify them.
 */
#include "content/hud/hud.hpp"

#include "game/menus/hud/hud_texts.hpp"
#include "game/menus/hud/level_donut.hpp"
#include "game/run/game_settings.hpp"

namespace content {
namespace {

/// Flares up behind the ring at each new level, and keeps glowing while there are points to spend.
class LevelGlow : public Component {
    void DrawStep() override {
        const GameSettings& run = GameSettings::Instance();
        // The exchange stores the new level and yields the old one, so a rise flares once, even if
        // it spans several levels. A fall is only remembered.
        if (run.level > std::exchange(level, run.level)) flare = 1.f;
        flare = std::max(flare - Time::Delta() * 1.2f, 0.f);

        // The idle glow swings between 0.18 and 0.34. Taking the larger of it and the flare lets a
        // fading flare pass into the glow without a dip.
        const float waiting = run.itemPoints > 0 ? 0.26f + 0.08f * std::sin(Time::Now() * 3.f) : 0.f;
        Host().Require<Image>().color.a = std::max(flare, waiting);
        Host().SetLocalScale(Vec2::All(1.f + 0.7f * flare));
        Host().SetLocalRotation(Time::Now() * -12.f);
    }

    // Starting from the current level keeps a display that is built in the middle of a run from
    // flaring at once.
    int level = GameSettings::Instance().level;
    float flare = 0.f;
};

/// Shows the object's picture only while a text says something.
class ShownWith : public Component {
public:
    explicit ShownWith(Text& text) : text(text) {}

private:
    void DrawStep() override {
        float& alpha = Host().Require<Image>().color.a;
        // Fades in over a quarter of a second and out over a sixth, in real time. Only this
        // image's alpha changes; texts on child objects have to be emptied by whoever writes them.
        alpha = Clamp01(alpha + Time::RealDelta() * (text->text.empty() ? -6.f : 4.f));
    }

    Ref<Text> text;
};

/// The dark red digits of a wave's last seconds would be lost on the meadow. They get a light rim, and throb.
class LastSecondsGlow : public Component {
    void DrawStep() override {
        Text& text = Host().Require<Text>();
        // Any change of the text restarts the beat, whatever the digits are.
        if (std::exchange(digits, text.text) != text.text) tickedAt = Time::Now();

        // The colour is set elsewhere and serves as the signal here, so a normal timer colour must
        // keep its green at 0.5 or more.
        const bool lastSeconds = text.color.g < 0.5f;
        // The beat is 1 at the tick and dies away quickly: after a quarter of a second it is about
        // 0.22, which leaves the digits some 6 percent enlarged.
        const float beat = lastSeconds ? std::exp(-6.f * (Time::Now() - tickedAt)) : 0.f;
        text.style.outlineColor = lastSeconds ? Color::Hex(0xfff0dc) : Palette::ink;
        Host().SetLocalScale(Vec2::All(1.f + 0.25f * beat));
    }

    std::string digits;
    float tickedAt = 0.f;
};

void AddLevelRing(Object& hud) {
    Object& ring = AddRect(hud, "LevelDisplay", Placement::At(Anchor::topLeft, {22.f, -16.f}, {180.f, 180.f})).Host();
    // The negative margin lets the rays reach 18 beyond the ring on every side. The glow is added
    // first, so that the frame and the progress lie over it.
    AddImage(ring, "Glow", Placement::Fill(-18.f), "run_menu/rays", Palette::gold).Host().Add<LevelGlow>();
    AddImage(ring, "Frame", Placement::Fill(), "hud/level_frame");

    auto& donut = ring.Add<LevelDonut>();
    donut.progressRing = AddImage(ring, "Progress", Placement::Sized({134.f, 134.f}), "ui/ring", Color::Hex(0xf0954f));
    donut.progressRing->fill = Image::Fill::Radial;
    donut.levelText = AddLabel(ring, "Level", Placement::Fill(), "1", BoldStyle(52.f));
}

struct BarLook {
    std::string_view glyph;
    Color fill, trail;
    float textSize;
};

// The trail is added before the fill and has the same margins, so it shows only where the fill has
// drawn back. The glyph is 16 larger than the bar is high, and so stands out above and below it.
Bar& AddBar(Object& hud, Symbol name, Vec2 corner, Vec2 size, const BarLook& look) {
    Object& track = AddImage(hud, name, Placement::At(Anchor::topLeft, corner, size), "ui/bar_track").Host();
    auto& bar = track.Add<Bar>();
    bar.trailingFillImage = AddImage(track, "Trail", Placement::Fill(5.f), "ui/bar_fill", look.trail);
    bar.fillImage = AddImage(track, "Fill", Placement::Fill(5.f), "ui/bar_fill", look.fill);
    AddImage(track, "Glyph", Placement::CenteredAt(Anchor::left, {12.f, 0.f}, Vec2::All(size.y + 16.f)), look.glyph);
    AddLabel(track, "Text", Placement::Fill(), "", Outlined(BoldStyle(look.textSize)));
    return bar;
}

Image& AddBanner(Object& hud) {
    Image& banner = AddImage(hud, "Banner", Placement::At(Anchor::top, {}, {380.f, 150.f}), "hud/banner");
    banner.Host().Add<GrowsOnSquarerScreens>();
    return banner;
}

void AddWaveTexts(Object& canvas, Hud& hud) {
    Object& banner = AddBanner(canvas).Host();
    hud.waveLabel = AddLabel(banner, "WaveLabel", Placement::At(Anchor::top, {0.f, -6.f}, {220.f, 42.f}), "",
                             BoldStyle(30.f, Palette::line));
    hud.waveLabel->Host().Add<WaveIndicatorText>();
    hud.waveTimer = AddLabel(banner, "WaveTimer", Placement::CenteredAt(Anchor::top, {0.f, -82.f}, {300.f, 80.f}), "",
                             Outlined(BoldStyle(68.f)));
    hud.waveTimer->Host().Add<LastSecondsGlow>();
    // The banner follows the label and not the timer: once the label is empty the picture fades,
    // even if the timer still has digits.
    banner.Add<ShownWith>(*hud.waveLabel);
}

void AddEndlessTexts(Object& canvas, Hud& hud) {
    Object& banner = AddBanner(canvas).Host();
    AddImage(banner, "Skull", Placement::At(Anchor::top, {0.f, -7.f}, {42.f, 42.f}), "glyphs/skull");
    hud.killCount = AddLabel(banner, "KillCount", Placement::CenteredAt(Anchor::top, {0.f, -82.f}, {150.f, 70.f}), "0",
                             Outlined(BoldStyle(58.f)));
    // The count keeps growing during a run, and must still fit its box of 150.
    hud.killCount->overflow = Text::Overflow::Shrink;
    hud.enemiesAlive = AddLabel(banner, "EnemiesAlive", Placement::At(Anchor::top, {0.f, -150.f}, {380.f, 40.f}), "",
                                Outlined(BoldStyle(28.f, Palette::line)));
}

}  // namespace

void GrowsOnSquarerScreens::LateStep() {
    // At 4:3 the corner and the banner would meet beyond this.
    constexpr float mostGrowth = 1.2f;
    // A canvas 1.1 times as high as the reference gives a scale of 1.1, and one 1.33 times as high
    // is held at 1.2. A lower canvas never shrinks the object, as the scale stops at 1.
    Host().SetLocalScale(Vec2::All(Clamp(Canvas::Size().y / Canvas::referenceSize.y, 1.f, mostGrowth)));
}

Hud AddHud(Scene& scene) {
    Object& canvas = AddCanvas(scene, "Hud", CanvasOrder::hud);
    Hud hud;
    hud.canvas = canvas.Require<Canvas>();

    Object& corner = AddRect(canvas, "Corner", Placement::At(Anchor::topLeft, {}, {620.f, 214.f})).Host();
    corner.Add<GrowsOnSquarerScreens>();
    hud.corner = corner.Require<UiRect>();
    AddLevelRing(corner);
    // A fill fades as it empties, so it is the colour of its trail that warns of a low value.
    hud.healthBar = AddBar(corner, "HealthBar", {216.f, -54.f}, {380.f, 46.f},
                           {"glyphs/health", Color::Hex(0xe8485f), Color::Hex(0xff8f6b), 30.f});
    hud.staminaBar = AddBar(corner, "StaminaBar", {216.f, -116.f}, {290.f, 34.f},
                            {"glyphs/stamina", Color::Hex(0x5fcbd0), Color::Hex(0x3d7f99), 27.f});

    if (Scene::ActiveName() == "Game") AddWaveTexts(canvas, hud);
    if (Scene::ActiveName() == "EndlessGame") AddEndlessTexts(canvas, hud);
    return hud;
}

}  // namespace content
