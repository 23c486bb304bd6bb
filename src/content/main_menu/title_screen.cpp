/*
 * Builds two canvases: one below the start screen with the logo and a prompt, and one with the
 * shade, the entries and the links, which is switched off at first. The start screen's component
 * comes first, because the title fills in its fields and the menu canvas is then handed to it.
 * Entries and links are tables of member functions, bound to the one menu component on the canvas
 * that also holds their buttons.
 */
#include "content/main_menu/title_screen.hpp"

#include "content/data/links.hpp"
#include "content/ui/buttons.hpp"
#include "game/menus/main_menu/start_screen_key_press.hpp"

namespace content {
namespace {

using Operation = void (MainMenuButtons::*)();

/// The middle of the title and of the entries, from the middle of the screen.
constexpr float columnX = -470.f;

void AddShade(Object& canvas) {
    // The anchors span the full height and 60 percent of the width, so this shade follows the
    // shape of the window, while the pool below keeps a fixed size behind the entries.
    const Placement leftSide{.anchorMin = Anchor::bottomLeft, .anchorMax = {0.6f, 1.f}, .size = {8.f, 400.f}};
    AddEntrance(AddImage(canvas, "Shade", leftSide, "ui/fade", Palette::night.WithAlpha(0.62f)).Frame(), {});
    const Placement behindEntries = Placement::At(Anchor::center, {columnX, -190.f}, {1200.f, 1300.f});
    AddEntrance(AddImage(canvas, "Pool", behindEntries, "ui/glow", Palette::night.WithAlpha(0.6f)).Frame(), {});
}

// Returns the title's canvas so that the caller can hide it apart from the start screen. It is
// sorted one above the menu's canvas.
Object& AddTitle(Object& startScreen, StartScreenKeyPress& start) {
    Object& canvas = startScreen.AddChild("Title").Add<Canvas>(CanvasOrder::menu + 1).Host();

    // The title begins right of the column and has its end position 140 units further left and 160
    // higher, centred over the entries. The logo is a child, so its entrance moves it within the
    // title and leaves the title's own position alone.
    start.gameTitle = AddRect(canvas, "GameTitle", Placement::At(Anchor::center, {-330.f, 170.f}, {830.f, 273.f}));
    start.gameTitleEndPosition = {columnX, 330.f};
    AddEntrance(AddImage(start.gameTitle->Host(), "Logo", Placement::Fill(), "menu/title").Frame(), {0.f, 20.f});

    // The end position lies below the screen: even measured from its lower edge, the 76 unit
    // prompt with 40 of glow reaches only -200 + 76 + 40 = -84.
    start.startText = AddRect(canvas, "StartText", Placement::At(Anchor::bottom, {0.f, 70.f}, {1100.f, 76.f}));
    start.startTextEndPosition = {0.f, -200.f};
    start.startText->Host().Add<Image>(Sprites::Get("ui/glow"), Palette::night.WithAlpha(0.7f)).outset = 40.f;
    start.startMessage =
        AddLabel(start.startText->Host(), "Message", Placement::Fill(), "", Shadowed(TitleStyle(44.f)));
    // One way takes 1.1 seconds, so a full pulse takes 2.2. Real time keeps it going whatever the
    // speed of the game's clock.
    TweenAlpha(*start.startMessage, 0.55f, 1.1f)
        .WithEase(Ease::InOutSine)
        .Repeating(Tween::Repeat::Yoyo)
        .InRealTime()
        .Play(canvas);
    return canvas;
}

UiRect& AddEntry(Object& column, const char* text, float textSize, Callback onClick) {
    // The height follows the text: 96 for Play and 76 for the other six. With six gaps of 4 that
    // makes 576, which fits the column's 620.
    UiRect& rect = AddRect(column, text, Placement::Sized({520.f, textSize + 32.f}));
    Object& entry = rect.Host();

    auto& feedback = entry.Add<CustomButton>();
    // The negative padding lets the sweep reach 60 units past the entry on both sides.
    feedback.indicator1 =
        AddImage(entry, "Sweep", Placement::Fill(Padding::Sides(-60.f, 2.f)), "ui/sweep", Palette::gold).Host();
    feedback.indicator1->SetActive(false);
    Text& label = AddLabel(entry, "Label", Placement::Fill(), text, Shadowed(TitleStyle(textSize)));
    feedback.label = label;
    // Uses the label's width at its focused scale, so that the grown text does not run into the
    // buds. A label 200 wide that grows by 1.1 gives (520 - 220) / 2 - 18 = 132.
    feedback.indicator2 = AddBuds(entry, (rect.size.x - label.PreferredWidth() * feedback.focusedScale) / 2.f - 18.f);
    MakeClickable(entry, std::move(onClick));
    return rect;
}

void AddEntries(MainMenuButtons& menu) {
    constexpr std::pair<const char*, Operation> entries[] = {
        {"Play", &MainMenuButtons::Play},
        {"Tutorial", &MainMenuButtons::PlayTutorial},
        {"Controls", &MainMenuButtons::OpenControls},
        {"Settings", &MainMenuButtons::OpenSettingsMenu},
        {"Achievements", &MainMenuButtons::OpenAchievementsMenu},
        {"Leaderboard", &MainMenuButtons::OpenLeaderboardMenu},
        {"Quit", &MainMenuButtons::Quit},
    };
    const Placement belowTitle = Placement::At(Anchor::center, {columnX, -160.f}, {520.f, 620.f});
    Object& column = AddLayout(menu.Host(), "Entries", belowTitle, Layout::Column(4.f)).Host();

    float delay = 0.f;
    for (const auto& [text, operation] : entries) {
        const float textSize = operation == &MainMenuButtons::Play ? 64.f : 44.f;
        // The binding copies the member pointer but keeps the menu's address, so the table may go
        // out of scope while the menu has to stay where it is.
        AddEntrance(AddEntry(column, text, textSize, std::bind_front(operation, &menu)), {-50.f, 0.f}, delay);
        delay += 0.03f;
    }
}

void AddLinks(MainMenuButtons& menu) {
    constexpr std::tuple<const char*, const char*, Operation> links[] = {
        {"Store", "ui/link_store", &MainMenuButtons::OpenSteamWishlist},
        {"Community", "ui/link_community", &MainMenuButtons::OpenDiscord},
        {"Social", "ui/link_social", &MainMenuButtons::OpenInstagram},
    };
    // Three squares of 80 and two gaps of 50 fill the 340 exactly; another link needs a wider row.
    const Placement corner = Placement::At(Anchor::bottomRight, {-56.f, 64.f}, {340.f, 80.f});
    UiRect& row = AddLayout(menu.Host(), "Links", corner, Layout::Row(50.f));
    // The row enters as one piece, just after the last entry, whose delay is 6 * 0.03 = 0.18.
    AddEntrance(row, {0.f, -20.f}, 0.2f);

    for (const auto& [name, icon, operation] : links) {
        const Placement square = Placement::Sized(Vec2::All(80.f));
        Object& button = AddIconButton(row.Host(), name, icon, std::bind_front(operation, &menu), square).Host();
        AddLabel(button, "Caption", Placement::At(Anchor::bottom, {0.f, -40.f}, {160.f, 34.f}), name,
                 Shadowed(BodyStyle(24.f, Palette::line)));
    }
}

}  // namespace

TitleScreen AddTitleScreen(Scene& scene) {
    auto& start = scene.Add("StartScreen").Add<StartScreenKeyPress>();
    Object& title = AddTitle(start.Host(), start);

    Object& canvas = AddCanvas(scene, "MainMenuButtons", CanvasOrder::menu);
    canvas.SetActive(false);
    start.mainMenuButtons = canvas;

    auto& menu = canvas.Add<MainMenuButtons>();
    menu.steamAppId = LoadedLinks().storeAppId;
    menu.links = LoadedLinks().addresses;
    AddShade(canvas);
    AddEntries(menu);
    AddLinks(menu);
    // The group holds the title's canvas and not the start screen above it, so hiding the group
    // leaves the start screen's own object switched on.
    return {start.Host(), menu, {canvas, title}};
}

}  // namespace content
