#include "content/run_menu/end_panel.hpp"

#include "content/run_menu/rays.hpp"
#include "content/ui/buttons.hpp"
#include "game/run/game_settings.hpp"

namespace content {
namespace {

/// The panel shows its entries at 0.6 of their size, while the column goes by the size of an entry's own rectangle.
/// So that rectangle is the room the entry takes in the end, and its parts are built larger by this factor.
constexpr float enlarged = 1.f / 0.6f;

/// The moon over Valmora: clear after a win, swallowed by ink after a loss.
void AddCrest(Object& result, float size) {
    const bool endless = Scene::ActiveName() == "EndlessGame";
    const bool won = GameSettings::Instance().gameWon && !endless;
    const Color light = won ? Palette::gold : endless ? Palette::line : Color::Hex(0x6f5aa8);

    Object& crest = AddRect(result, "Crest", Placement::At(Anchor::top, {}, Vec2::All(size))).Host();
    AddRays(crest, Placement::Fill(size * -0.12f), light.WithAlpha(0.4f), -5.f);
    AddImage(crest, "Wreath", Placement::Fill(), "run_menu/wreath", light);
    AddImage(crest, "Moon", Placement::Fill(size * 0.08f),
             won       ? "ui/moon_easy"
             : endless ? "ui/moon_medium"
                       : "ui/moon_hard");
}

/// The crest takes the room that the achievements leave.
void BuildResult(Object& result) {
    const float achievements = static_cast<float>(GameSettings::Instance().unlockedAchievements.size());
    const float crestSize = Clamp(640.f - 106.f * achievements, 0.f, 360.f);
    result.Add<UiRect>(Placement::Sized({700.f, crestSize + 116.f}));

    Text& text = AddLabel(result, "Text", Placement::At(Anchor::bottom, {0.f, 16.f}, {690.f, 100.f}), "",
                          Shadowed(TitleStyle(76.f)));
    text.overflow = Text::Overflow::Shrink;
    if (crestSize > 100.f) AddCrest(result, crestSize);
}

void BuildAchievement(Object& entry) {
    constexpr Vec2 size{700.f, 96.f};
    entry.Add<UiRect>(Placement::Sized(size));
    AddImage(entry, "Plate", Placement::Sized(size * enlarged), "ui/plate").sliceScale = enlarged;
    AddImage(entry, "AchievementImage", Placement::At(Anchor::center, {-490.f, 0.f}, {140.f, 140.f}), "");

    Object& information =
        AddLayout(entry, "AchievementInformation", Placement::At(Anchor::center, {80.f, 0.f}, {960.f, 150.f}),
                  Layout::Column(0.f, Anchor::left).Stretched())
            .Host();
    AddLabel(information, "AchievementTitle", Placement::Sized({0.f, 54.f}), "", TitleStyle(48.f, Palette::gold),
             Anchor::left);
    AddFittedLabel(information, "AchievementDescription", "", BodyStyle(44.f), Anchor::left);
}

void BuildEndButton(Object& entry) {
    constexpr Vec2 size{420.f, 84.f};
    entry.Add<UiRect>(Placement::Sized(size + Vec2{0.f, 8.f}));
    Object& button = AddRect(entry, "Button", Placement::Sized(size)).Host();
    button.SetLocalScale(Vec2::All(enlarged));
    BuildButton(button, "", 42.f);
}

}  // namespace

EndGamePanel& AddEndPanel(Object& stage, const Placement& placement) {
    UiRect& column = AddLayout(stage, "EndGamePanel", placement, Layout::Column(10.f));
    AddEntrance(column, {0.f, -40.f});
    column.Host().SetActive(false);

    auto& panel = column.Host().Add<EndGamePanel>();
    panel.wonColor = Palette::gold;
    panel.lostColor = Palette::bad;
    panel.highscoreColor = Color::Hex(0xffd94f);
    panel.normalColor = Palette::bright;
    panel.endGameTextTemplate = Template("Result", BuildResult);
    panel.achievementTemplate = Template("Achievement", BuildAchievement);
    panel.customButtonTemplate = Template("EndButton", BuildEndButton);
    return panel;
}

}  // namespace content
