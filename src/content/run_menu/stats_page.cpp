/*
 * Builds the stats page as three columns of groups, with a heading for each group and a row for
 * each stat that bears the group's name. The rows start with empty texts and carry a `StatsField`,
 * while the returned `StatsFieldPanel` on the page holds the colours they share. `ColumnWidths`
 * sizes the columns afterwards, by their position among the page's children.
 */
#include "content/run_menu/pages.hpp"
#include "content/run_menu/shape.hpp"
#include "content/run_menu/tooltip.hpp"
#include "engine/ui/selectable.hpp"
#include "game/menus/panels/name_texts.hpp"
#include "game/run/stats_provider.hpp"

namespace content {
namespace {

// `group` has to equal `Stat::Group` exactly, since that comparison alone decides which rows
// appear under the heading. `column` runs from 0 to 2.
struct GroupLook {
    std::string_view group;
    std::string_view glyph;
    Color color;
    int column;
};

// Groups in the same column stand in the order of this table. The empty name collects the stats
// without a group, and its heading reads "General".
constexpr GroupLook groups[] = {
    {"", "glyphs/general", Palette::line, 0},
    {"Character", "glyphs/character", Palette::line, 0},
    {"Projectile", "glyphs/projectile", Palette::line, 1},
    {"Melee", "glyphs/melee", Palette::line, 1},
    {"Bleeding", "glyphs/bleeding", Color::Hex(0xf58cb0), 1},
    {"Chaos", "glyphs/chaos", Color::Hex(0xc9a0ff), 1},
    {"Electric", "glyphs/electric", Color::Hex(0x7fe8ff), 2},
    {"Explosion", "glyphs/explosion", Color::Hex(0xffc79a), 2},
    {"Fire", "glyphs/fire", Color::Hex(0xa4f070), 2},
    {"Freeze", "glyphs/freeze", Color::Hex(0xb5d8ff), 2},
    {"Light", "glyphs/light", Color::Hex(0xffe97a), 2},
    {"Thorn", "glyphs/thorn", Color::Hex(0x8fdcb4), 2},
};

constexpr float rowHeight = 38.f;

/// The columns are as wide as their longest row and a number that has grown in a long run, and no wider where the
/// panel has to make room for the cards.
class ColumnWidths : public Component {
    // Repeated on each late step, so the page follows a window that changes shape. Widths go by
    // child index and there are three of them, so the page may have no children but its columns.
    // With the gaps, the wide and tall shapes take 350 + 300 + 300 + 2 * 20 = 990 units, the
    // narrow one 300 + 240 + 264 + 2 * 16 = 836.
    void LateStep() override {
        const MenuShape shape = ArrangeRunMenu().shape;
        static constexpr float wide[] = {350.f, 300.f, 300.f}, narrow[] = {300.f, 240.f, 264.f};
        UiRect& page = Host().Require<UiRect>();
        page.layout.spacing = ByShape(shape, 20.f, 16.f, 20.f);
        for (int index = 0; Object & column : Host().Children()) {
            column.Require<UiRect>().size.x = shape == MenuShape::narrow ? narrow[index] : wide[index];
            ++index;
        }
    }
};

void AddHeading(Object& group, const GroupLook& look) {
    Object& heading = AddRect(group, "Heading", Placement::Sized({0.f, 46.f})).Host();
    AddImage(heading, "Wash", Placement::Fill(Padding::Sides(0.f, 4.f)), "ui/fade", look.color.WithAlpha(0.13f));
    AddImage(heading, "Glyph", Placement::At(Anchor::left, {8.f, 0.f}, {32.f, 32.f}), look.glyph);
    AddLabel(heading, "Title", Placement::Fill({.left = 50.f}),
             look.group.empty() ? "General" : std::string(look.group), TitleStyle(29.f, look.color), Anchor::left);
}

void AddRow(Object& group, const Stat& stat) {
    Image& background =
        AddImage(group, stat.GroupAndName(), Placement::Sized({0.f, rowHeight}), "ui/rounded_small", Color::Clear());
    background.outset = -1.f;
    background.Frame().layout = Layout::Row(2.f).Padded(Padding::Sides(12.f, 0.f));
    Object& row = background.Host();

    Text& label = AddLabel(row, "Label", Placement::Sized({0.f, rowHeight}), "", BodyStyle(26.f), Anchor::left);
    // The label takes the width that the sign and the value leave over, which pushes those two to
    // the right edge.
    label.Frame().grow = 1.f;
    label.overflow = Text::Overflow::Spill;
    // The tooltip hangs below the label but is placed beside the whole row.
    AddTooltip(label.Host(), row);
    AddFittedLabel(row, "Sign", "", BoldStyle(26.f));
    Object& value = AddFittedLabel(row, "Value", "", BoldStyle(26.f)).Host();
    // The updater on the value follows the kind of stat; a stat of neither kind gets none.
    if (stat.statsType == StatsType::CHARACTER) value.Add<StatsCharacterUpdate>();
    if (stat.statsType == StatsType::WEAPON) value.Add<StatsWeaponUpdate>();

    row.Add<Selectable>();
    auto& field = row.Add<StatsField>();
    field.statType = stat.statsType;
    field.hoverColor = Palette::line.WithAlpha(0.2f);
    field.positiveImpactColor = Palette::good;
    field.negativeImpactColor = Palette::bad;
}

// Goes through all stats once per group, so the rows keep the provider's order. The group is given
// no size of its own: its height comes from the rows.
void AddGroup(Object& column, const GroupLook& look) {
    UiRect& group = AddLayout(column, "Group", Placement::Sized({}), Layout::Column(0.f).Stretched());
    group.fitHeight = true;
    AddHeading(group.Host(), look);
    for (const Stat& stat : StatsProvider::Stats()) {
        if (stat.Group == look.group) AddRow(group.Host(), stat);
    }
}

}  // namespace

StatsFieldPanel& AddStatsPage(Object& panel, const Placement& placement) {
    Object& page = AddLayout(panel, "StatsPage", placement, Layout::Row(20.f, Anchor::top)).Host();
    page.Add<TooltipRoom>();
    for (int index = 0; index < 3; ++index) {
        // Created without a width, which `ColumnWidths` supplies.
        UiRect& column = AddLayout(page, "Column", Placement::Sized({}), Layout::Column(14.f).Stretched());
        column.fitHeight = true;
        for (const GroupLook& look : groups) {
            if (look.column == index) AddGroup(column.Host(), look);
        }
    }
    page.Add<ColumnWidths>();

    auto& fields = page.Add<StatsFieldPanel>();
    fields.normalColor = Color::Clear();
    fields.positiveItemImpactColor = Palette::good.WithAlpha(0.28f);
    fields.negativeItemImpactColor = Palette::bad.WithAlpha(0.3f);
    return fields;
}

}  // namespace content
