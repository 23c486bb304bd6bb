/*
 * Builds two help screens from one frame: a shared function makes the hidden canvas, dialog,
 * closing note and close button, and calls back for the part in the middle. For desktops that part
 * is a table, filled from a list of lines whose keys and buttons are described as small glyph
 * values and turned into pictures or words here. For phones it is a row of four cards. Each screen
 * hands out its Controls component, whose closing method the close button calls.
 */
#include "content/main_menu/controls_screens.hpp"

#include "content/ui/buttons.hpp"

namespace content {
namespace {

constexpr float tableWidth = 1360.f;
constexpr float glyphSize = 48.f;

/// A picture with letters on it, a picture alone, or a word between pictures.
struct Glyph {
    // Which field is empty decides the kind: no sprite makes a word, and no text a bare picture.
    // As a view, it needs a string that outlives the glyph, such as a literal.
    std::string_view sprite;
    std::string text;
};

Glyph Key(std::string text) { return {"ui/key", std::move(text)}; }
Glyph PadButton(std::string text) { return {"ui/pad_button", std::move(text)}; }
Glyph Stick(std::string text) { return {"ui/pad_stick", std::move(text)}; }
Glyph Word(std::string text) { return {"", std::move(text)}; }

struct Line {
    const char* action;
    std::vector<Glyph> keyboard, gamepad;
};

// Builds a new list on each call. An empty list of glyphs, as Music has for the gamepad, leaves
// its cell blank.
std::vector<Line> DesktopLines() {
    return {
        {"Move", {Key("W"), Key("A"), Key("S"), Key("D"), Word("or the arrows")}, {Stick("L"), Word("Left stick")}},
        {"Dash", {{"ui/mouse"}, Word("Click where you want to be")}, {Stick("R"), Word("Flick the right stick")}},
        {"Show ranges", {Key("Alt")}, {PadButton("Y")}},
        {"Pause", {Key("Esc"), Word("or right click")}, {Key("Start")}},
        {"Confirm", {Key("Enter"), Word("or"), Key("Space")}, {PadButton("A")}},
        {"Back", {Key("Esc")}, {PadButton("B")}},
        {"Switch tabs", {Key("Q"), Key("E")}, {Key("LB"), Key("RB")}},
        {"Music", {Key("F5"), Word("restart"), Key("F6"), Word("skip"), Key("F7"), Word("pause")}, {}},
    };
}

void AddGlyph(Object& cell, const Glyph& glyph) {
    if (glyph.sprite.empty()) {
        AddFittedLabel(cell, "Word", glyph.text, BodyStyle(27.f));
        return;
    }
    UiRect& picture = AddImage(cell, "Glyph", Placement::Sized(Vec2::All(glyphSize)), glyph.sprite).Frame();
    // Key and button pictures get 5 units of padding below, which raises the middle of the letters
    // by 2.5; a stick's letter stays centred.
    const Padding onCap{.bottom = glyph.sprite == "ui/pad_stick" ? 0.f : 5.f};
    Text& letters =
        AddLabel(picture.Host(), "Letters", Placement::Fill(onCap), glyph.text, BoldStyle(24.f, Palette::panel));
    // A single letter or none keeps the square of 48. A longer text, such as "Esc", widens the
    // picture to its own width plus 15 on either side: letters 42 wide make it 72.
    if (glyph.text.size() > 1) picture.size.x = letters.PreferredWidth() + 30.f;
}

Placement Cell(int column) {
    // Header and lines share these positions, which keeps them aligned. A cell reaches to the
    // row's right edge, so nothing stops long content: keyboard glyphs have 980 - 360 = 620 units
    // before they run into the gamepad's. Valid columns are 0 to 2.
    constexpr float lefts[] = {28.f, 360.f, 980.f};
    return Placement::Fill({.left = lefts[column]});
}

void AddLine(Object& table, const Line& line, bool tinted) {
    // An untinted line still gets its image, with an alpha of 0, because the row is what holds the
    // cells.
    const Color stripe = Palette::line.WithAlpha(tinted ? 0.06f : 0.f);
    Object& row = AddImage(table, "Line", Placement::Sized({tableWidth, 66.f}), "ui/rounded", stripe).Host();
    AddLabel(row, "Action", Cell(0), line.action, TitleStyle(32.f), Anchor::left);

    // Column 0 is the action, so the keyboard goes to 1 and the gamepad to 2.
    for (int column = 1; const std::vector<Glyph>* glyphs : {&line.keyboard, &line.gamepad}) {
        Object& cell = AddLayout(row, "Glyphs", Cell(column++), Layout::Row(12.f, Anchor::left)).Host();
        for (const Glyph& glyph : *glyphs) AddGlyph(cell, glyph);
    }
}

void AddTouchCard(Object& row, const char* action, const char* explanation, std::string_view icon, Color tint) {
    // Four cards of 325 and three gaps of 20 make up the table's width of 1360.
    Object& card =
        AddImage(row, "Card", Placement::Sized({325.f, 440.f}), "ui/rounded", Palette::line.WithAlpha(0.06f)).Host();
    const Placement picture = Placement::At(Anchor::top, {0.f, -36.f}, Vec2::All(190.f));
    // A knob sits on a stick's base, any other icon in a thin ring. The padding of 48 leaves the
    // icon 94 of the 190 units.
    const bool isStick = icon == "ui/stick_knob";
    Object& base = AddImage(card, "Base", picture, isStick ? "ui/stick_base" : "ui/ring_thin", Palette::line).Host();
    AddImage(base, "Icon", Placement::Fill(48.f), icon, tint);
    AddLabel(card, "Action", Placement::At(Anchor::top, {0.f, -246.f}, {300.f, 50.f}), action, TitleStyle(40.f));
    AddLabel(card, "Explanation", Placement::Fill({22.f, 306.f, 22.f, 0.f}), explanation, BodyStyle(29.f), Anchor::top);
}

/// `fill` puts the help between the heading and the closing note.
Controls& AddScreen(Scene& scene, Symbol name, void (*fill)(Object& panel)) {
    // A plain function pointer suffices for `fill`, so the lambdas passed in must not capture
    // anything.
    Object& canvas = AddCanvas(scene, name, CanvasOrder::subMenu);
    canvas.SetActive(false);
    auto& controls = canvas.Add<Controls>();

    Object& panel = AddDialog(canvas, "Controls", tableWidth + 128.f);
    fill(panel);
    AddFittedLabel(panel, "Note", "Your weapon attacks the nearest enemy by itself.", BodyStyle(28.f, Palette::gold));
    AddCloseButton(panel, [&controls] { controls.CloseControlsMenu(); });
    return controls;
}

}  // namespace

Controls& AddControlsScreen(Scene& scene) {
    return AddScreen(scene, "ControlsMenu", [](Object& panel) {
        UiRect& table = AddLayout(panel, "Table", Placement::Sized({tableWidth, 0.f}), Layout::Column(0.f));
        // Grows from 0 to hold the header and the lines: 52 + 8 * 66 = 580.
        table.fitHeight = true;
        Object& header = AddRect(table.Host(), "Header", Placement::Sized({tableWidth, 52.f})).Host();
        AddLabel(header, "Keyboard", Cell(1), "Keyboard and mouse", TitleStyle(28.f, Palette::line), Anchor::left);
        AddLabel(header, "Gamepad", Cell(2), "Gamepad", TitleStyle(28.f, Palette::line), Anchor::left);

        bool tinted = false;
        // The flag flips before it is passed on, so the first line is tinted, the second is not,
        // and so on.
        for (const Line& line : DesktopLines()) AddLine(table.Host(), line, tinted = !tinted);
    });
}

Controls& AddMobileControlsScreen(Scene& scene) {
    return AddScreen(scene, "ControlsMobileMenu", [](Object& panel) {
        Object& row = AddLayout(panel, "Cards", Placement::Sized({tableWidth, 460.f}), Layout::Row(20.f)).Host();
        AddTouchCard(row, "Move", "Drag on the left half of the screen.", "ui/stick_knob", Color::White());
        AddTouchCard(row, "Dash", "Flick on the right half of the screen.", "ui/stick_knob", Palette::gold);
        AddTouchCard(row, "Ranges", "Shows how far you attack and dash.", "ui/range", Palette::bright);
        AddTouchCard(row, "Pause", "Stops the fight and opens the settings.", "ui/pause", Palette::bright);
    });
}

}  // namespace content
