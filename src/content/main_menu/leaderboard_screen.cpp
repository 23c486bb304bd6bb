/*
 * Builds the leaderboard as columns rather than rows: a constant table gives each column its
 * place, its style and the members of the board that receive its container and cell templates. The
 * board gets templates, not finished cells, so the code that builds a cell runs later, once for
 * every cell made from one. Because the text arrives after that, a component on the cell picks the
 * colour and picture when it prepares. Rows line up across columns just because cells of the same
 * kind have the same height in all of them.
 */
#include "content/main_menu/leaderboard_screen.hpp"

#include "content/data/characters.hpp"
#include "content/data/weapons.hpp"
#include "content/ui/buttons.hpp"

namespace content {
namespace {

constexpr float tableWidth = 1400.f;
constexpr float headerHeight = 44.f;
constexpr float rowHeight = 52.f;
constexpr float ownRowGap = 14.f;
constexpr float ownRowHeight = 64.f;
constexpr float pictureWidth = 58.f;
constexpr float textSize = 30.f;

Sprite WeaponPicture(const std::string& title) {
    const std::vector<Weapon*> weapons = AllWeapons();
    // The projection reads the title through the pointer. If titles repeat, the first weapon wins;
    // an unknown one gives an empty sprite.
    const auto found = std::ranges::find(weapons, title, &Weapon::title);
    return found != weapons.end() ? (*found)->icon : Sprite();
}

Sprite CharacterPicture(const std::string& name) {
    const std::vector<CharacterType*> characters = AllCharacters();
    const auto found = std::ranges::find(characters, name, &CharacterType::characterName);
    // Uses the same "_portrait" name as the cards on the character stage.
    return found != characters.end() ? Sprites::Get((*found)->sprite.Name() + "_portrait") : Sprite();
}

struct Column {
    const char* heading;
    float left, width;
    Vec2 align;
    bool bold;
    Ref<Object> Leaderboard::*container;
    Template Leaderboard::*cell;
    Template Leaderboard::*ownCell;
    /// For a column that shows a picture before its text.
    Sprite (*pictureOf)(const std::string& text) = nullptr;
};

using Board = Leaderboard;
// Places are in table units: the last column ends at 1150 + 235 = 1385 of 1400. A new column needs
// an entry here and three members in the board.
constexpr Column columns[] = {
    {"Rank", 10.f, 130.f, Anchor::center, true, &Board::rankListContainer, &Board::rankTextTemplate,
     &Board::ownRankTextTemplate},
    {"Defender", 160.f, 340.f, Anchor::left, false, &Board::nameListContainer, &Board::nameTextTemplate,
     &Board::ownNameTextTemplate},
    {"Kills", 510.f, 130.f, Anchor::right, true, &Board::scoreListContainer, &Board::scoreTextTemplate,
     &Board::ownScoreTextTemplate},
    {"Wave", 670.f, 110.f, Anchor::right, false, &Board::levelListContainer, &Board::levelTextTemplate,
     &Board::ownLevelTextTemplate},
    {"Weapon", 840.f, 300.f, Anchor::left, false, &Board::weaponListContainer, &Board::weaponTextTemplate,
     &Board::ownWeaponTextTemplate, WeaponPicture},
    {"Character", 1150.f, 235.f, Anchor::left, false, &Board::characterListContainer, &Board::characterTextTemplate,
     &Board::ownCharacterTextTemplate, CharacterPicture},
};
// Columns are recognised by address, so code that compares with this one needs a reference into
// the table, never a copy.
constexpr const Column& rankColumn = columns[0];

constexpr std::pair<std::string_view, Color> medals[] = {
    {"1", Color::Hex(0xffd27a)}, {"2", Color::Hex(0xdce9f0)}, {"3", Color::Hex(0xe8a068)}};

/// Dresses a cell to suit its text, which it gets only after it was built.
class CellLook : public Component {
public:
    CellLook(const Column& cellColumn, Text& cellLabel, Image& cellPicture)
        : column(cellColumn), label(cellLabel), picture(cellPicture) {}

private:
    void Prepare() override {
        // Comes first, so that a placeholder is neither looked up as a name nor given a medal.
        if (label->text == Leaderboard::vacant || label->text == Leaderboard::blank) {
            label->color = Palette::muted.WithAlpha(0.7f);
        } else if (column.pictureOf) {
            Show(column.pictureOf(label->text), Color::White());
        } else if (&column == &rankColumn) {
            AwardMedal();
        }
    }

    void AwardMedal() {
        for (const auto& [rank, metal] : medals) {
            // Compares the whole text, so "1" earns a medal and "10" does not. The player's own
            // row goes through here too, and its gold text turns to ink on a medal.
            if (label->text != rank) continue;
            Show(Sprites::Get("ui/medal"), metal);
            label->color = Palette::ink;
        }
    }

    void Show(Sprite sprite, Color tint) {
        picture->sprite = sprite;
        // An image without a sprite would show as a plain rectangle, as the rule under a stage's
        // heading does, so it is made clear.
        picture->color = sprite ? tint : Color::Clear();
    }

    const Column& column;
    Ref<Text> label;
    Ref<Image> picture;
};

// The picture is 48 wide, so 58 leaves a gap of 10 before the text.
Placement TextPlace(const Column& column) { return Placement::Fill({.left = column.pictureOf ? pictureWidth : 0.f}); }

/// It hangs from the row's first cell, so that it comes and goes with the row.
void AddOwnPlate(Object& cell) {
    // The rank column begins 10 from the table's left edge, and moving back by as much lets the
    // plate span the full width. It stays under the other columns' text because the rank column is
    // built first.
    const Placement wholeRow = Placement::At(Anchor::left, {-rankColumn.left, 0.f}, {tableWidth, ownRowHeight});
    Image& plate = AddImage(cell, "Plate", wholeRow, "ui/rounded", Palette::amber.WithAlpha(0.16f));
    plate.Host().Add<Image>(Sprites::Get("ui/outline"), Palette::gold.WithAlpha(0.7f));
}

Template CellTemplate(const Column& column, bool own) {
    // Runs after this function has returned. The reference stays valid because it leads to the
    // constant table, and `own` is copied.
    const auto build = [&column, own](Object& cell) {
        // An own cell is 14 + 64 = 78 high, and the padding below keeps the 14 free above its
        // body, which sets the row apart from the ranking.
        cell.Add<UiRect>(Placement::Sized({column.width, own ? ownRowGap + ownRowHeight : rowHeight}));
        UiRect& body = AddRect(cell, "Body", Placement::Fill({.top = own ? ownRowGap : 0.f}));
        AddEntrance(body, {});
        if (own && &column == &rankColumn) AddOwnPlate(body.Host());

        const Placement picturePlace =
            column.pictureOf ? Placement::At(Anchor::left, {}, Vec2::All(48.f)) : Placement::Sized({80.f, 48.f});
        // Every cell gets a picture, clear until CellLook shows something, and it is made before
        // the label so that a rank stands on its medal.
        Image& picture = AddImage(body.Host(), "Picture", picturePlace, "", Color::Clear());
        const Color color = own ? Palette::gold : column.bold ? Palette::bright : Palette::text;
        const TextStyle style = own || column.bold ? BoldStyle(textSize, color) : BodyStyle(textSize, color);
        Text& label = AddLabel(body.Host(), "Label", TextPlace(column), "", style, column.align);
        cell.Add<CellLook>(column, label, picture);
    };
    return {column.heading, build};
}

void AddTable(Object& panel, Leaderboard& board) {
    // With ten ranked rows, for example, this would be 10 * 52 + 14 + 64 = 598.
    constexpr float rowsHeight = Leaderboard::rankedRows * rowHeight + ownRowGap + ownRowHeight;
    Object& table = AddRect(panel, "Table", Placement::Sized({tableWidth, headerHeight + rowsHeight})).Host();

    for (int row = 0; row < Leaderboard::rankedRows; ++row) {
        // Stripes are 2 shorter than a row and start 1 lower, which leaves a gap of 2 between
        // them. The first begins at -45, the second at -97. They are drawn for all ranked rows,
        // filled or not.
        const Vec2 top{0.f, -headerHeight - static_cast<float>(row) * rowHeight - 1.f};
        AddImage(table, "Stripe", Placement::At(Anchor::top, top, {tableWidth, rowHeight - 2.f}), "ui/rounded_small",
                 Palette::night.WithAlpha(row % 2 == 0 ? 0.45f : 0.18f));
    }

    for (const Column& column : columns) {
        const auto place = [&](float top, float height) {
            return Placement::At(Anchor::topLeft, {column.left, -top}, {column.width, height});
        };
        Object& header = AddRect(table, "Header", place(0.f, headerHeight - 6.f)).Host();
        AddLabel(header, "Label", TextPlace(column), column.heading, TitleStyle(28.f, Palette::line), column.align);

        board.*column.container =
            AddLayout(table, column.heading, place(headerHeight, rowsHeight), Layout::Column(0.f, Anchor::top)).Host();
        board.*column.cell = CellTemplate(column, false);
        board.*column.ownCell = CellTemplate(column, true);
    }
}

}  // namespace

Leaderboard& AddLeaderboardScreen(Scene& scene) {
    Object& canvas = AddCanvas(scene, "LeaderboardScreen", CanvasOrder::subMenu);
    canvas.SetActive(false);
    auto& board = canvas.Add<Leaderboard>();

    Object& panel = AddDialog(canvas, "Leaderboard", tableWidth + 128.f);
    AddTable(panel, board);
    AddLabel(panel, "Hint", Placement::Sized({tableWidth, 44.f}),
             "Defend Valmora on Hard, then choose Start Ranked and hold out as long as you can.",
             BodyStyle(27.f, Palette::muted));
    // The board keeps the close button as its default button.
    board.defaultButton =
        AddCloseButton(panel, [&board] { board.CloseLeaderboardMenu(); }).Host().Require<CustomButton>();
    return board;
}

}  // namespace content
