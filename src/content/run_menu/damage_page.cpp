/*
 * Builds the page that lists damage by kind, one row with a bar for each entry. A row starts out
 * with a general look, because its template does not know which kind it will show. Once the label
 * names a kind from the table, DressByKind gives the row its glyph and colour and then switches
 * itself off. The two share the child names "Label", "Bar" and "Glyph", which must stay the same
 * in both.
 */
#include "content/run_menu/pages.hpp"
#include "game/actors/bar.hpp"
#include "game/run/damage_type.hpp"

namespace content {
namespace {

using Kinds = StatisticIdentifierCollection;

// Points at the kind and asks it for its name when a row is dressed, so that the table can be
// constexpr and does not repeat the names.
struct KindLook {
    const DamageType* kind;
    std::string_view glyph;
    Color color;
};

/// The colours of the item icons. Those of the floating numbers, black among them, would be lost on the panel.
constexpr KindLook looks[] = {
    {&Kinds::Base, "glyphs/melee", Color::Hex(0xc9dde6)},
    {&Kinds::Explosion, "glyphs/explosion", Color::Hex(0xf5b583)},
    {&Kinds::Electric, "glyphs/electric", Color::Hex(0x4fd6f5)},
    {&Kinds::Blood, "glyphs/bleeding", Color::Hex(0xd8407c)},
    {&Kinds::Light, "glyphs/light", Color::Hex(0xf7dc55)},
    {&Kinds::Fire, "glyphs/fire", Color::Hex(0x6ee858)},
    {&Kinds::Chaos, "glyphs/chaos", Color::Hex(0x9d5cf0)},
    {&Kinds::Thorn, "glyphs/thorn", Color::Hex(0x58bd8e)},
    {&Kinds::Enemy, "glyphs/skull", Color::Hex(0xff4057)},
};

/// Dresses a row for the kind of damage that its label names, and dims it when there was none.
class DressByKind : public Component {
    void DrawStep() override {
        const std::string& name = Host().Child("Label")->Require<Text>().text;
        const auto look = std::ranges::find(looks, name, [](const KindLook& one) { return one.kind->Name(); });
        // With no match the row keeps its general glyph, and the search is tried again at the next
        // frame.
        if (look == std::end(looks)) return;

        Image& fill = *Host().Child("Bar")->Require<Bar>().fillImage;
        fill.color = look->color;
        Host().Child("Glyph")->Require<Image>().sprite = Sprites::Get(look->glyph);
        // The fill is read at this one moment, since the component is disabled next. The bar must
        // be filled by the time the label has its name, or the row stays dimmed.
        Host().Require<UiRect>().alpha = fill.FillAmount() > 0.f ? 1.f : 0.45f;
        SetEnabled(false);
    }
};

void BuildLabeledBar(Object& row) {
    row.Add<UiRect>(Placement::Sized({0.f, 84.f}));
    AddImage(row, "Glyph", Placement::At(Anchor::left, {}, {60.f, 60.f}), "glyphs/general");
    AddLabel(row, "Label", Placement::At(Anchor::topLeft, {84.f, -4.f}, {500.f, 40.f}), "", BodyStyle(29.f),
             Anchor::left);

    // Of the row's 84 units, 46 above and 8 below are left free, which makes the track 30 high.
    Object& track = AddImage(row, "Bar", Placement::Fill({80.f, 46.f, 0.f, 8.f}), "ui/bar_track").Host();
    track.Add<Bar>().fillImage = AddImage(track, "Fill", Placement::Fill(4.f), "ui/bar_fill");
    // A child of the track, yet raised 42 above its top: 46 - 42 = 4 from the top of the row,
    // level with the label on the left.
    AddLabel(track, "Text", Placement::At(Anchor::topRight, {-6.f, 42.f}, {320.f, 40.f}), "", BoldStyle(29.f),
             Anchor::right);
    row.Add<DressByKind>();
}

}  // namespace

DamagePanel& AddDamagePage(Object& panel, const Placement& placement) {
    auto& page = AddLayout(panel, "DamagePage", placement,
                           Layout::Column(9.f, Anchor::top).Stretched().Padded(Padding::Sides(30.f, 0.f)))
                     .Host()
                     .Add<DamagePanel>();
    page.labeledBarTemplate = Template("DamageRow", BuildLabeledBar);
    return page;
}

}  // namespace content
