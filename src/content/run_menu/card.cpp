#include "content/run_menu/card.hpp"

#include "content/run_menu/rays.hpp"
#include "content/run_menu/shape.hpp"
#include "engine/ui/selectable.hpp"
#include "game/menus/item_choice/item_card.hpp"
#include "game/menus/item_choice/on_hover_scale_up.hpp"

namespace content {
namespace {

constexpr float valueColumn = 66.f;
constexpr Color tierLights[] = {Color::Hex(0x9fe0bd), Color::Hex(0x6fb8ff), Color::Hex(0xc88cff), Color::Hex(0xffd36b)};

/// Where the narrow menu makes room for the stats, the card gives up some of the room around its icon, never its text.
struct CardLook {
    Vec2 size;
    float textLeft, iconMiddle, iconScale;
    /// From the top: of the title, of the rule under it and of the values; and of the values from the bottom.
    float titleTop, ruleTop, valuesTop, valuesBottom;
    /// A tier-4 item's long sentence is larger where the menu is drawn smaller.
    float sentenceSize;
    /// The narrow card is taller, and grows less under the pointer so as not to touch its neighbours.
    float hoverScale;

    static CardLook ForWindow() {
        return ArrangeRunMenu().shape == MenuShape::narrow
                   ? CardLook{{660.f, 240.f}, 160.f, 80.f, 0.75f, 10.f, 58.f, 62.f, 6.f, 26.f, 1.02f}
                   : CardLook{{730.f, 226.f}, 228.f, 112.f, 1.f, 16.f, 66.f, 70.f, 14.f, 23.f, 1.04f};
    }

    Placement AroundIcon(float size) const {
        return Placement::CenteredAt(Anchor::left, {iconMiddle, 0.f}, Vec2::All(size * iconScale));
    }
};

/// Lines the values up on their right edge. A row without one is a sentence, and takes the whole width.
class ValueColumn : public Component {
    void LateStep() override {
        Text& value = Host().Child("Value")->Require<Text>();
        if (value.text.empty()) {
            Host().Require<UiRect>().layout.spacing = 0.f;
            Text& sentence = Host().Child("Label")->Require<Text>();
            sentence.style.size = CardLook::ForWindow().sentenceSize;
            sentence.color = Color::Hex(0xffe9b8);
        } else {
            Host().Child("Sign")->Require<UiRect>().size.x = std::max(valueColumn - value.PreferredWidth(), 0.f);
            value.Frame().anchoredPosition.x = -8.f;
        }
        SetEnabled(false);
    }
};

/// Lets the object's picture breathe.
class Shimmer : public Component {
    void DrawStep() override { Host().Require<UiRect>().alpha = 0.75f + 0.25f * std::sin(Time::RealNow() * 2.5f); }
};

void BuildValueRow(Object& row) {
    UiRect& rect = row.Add<UiRect>(Placement::Sized({}));
    rect.layout = Layout::Row(10.f, Anchor::left);
    rect.fitHeight = true;

    AddLabel(row, "Sign", Placement::Sized({0.f, 32.f}), "", BoldStyle(27.f), Anchor::right).overflow =
        Text::Overflow::Spill;
    AddFittedLabel(row, "Value", "", BoldStyle(27.f));
    UiRect& label = AddLabel(row, "Label", Placement::Sized({}), "", BodyStyle(26.f), Anchor::left).Frame();
    label.grow = 1.f;
    label.fitHeight = true;
    row.Add<ValueColumn>();
}

Object& AddTierGlow(Object& card, int tier, const CardLook& look) {
    const Color light = tierLights[tier - 1];
    const float strength = static_cast<float>(tier) / 4.f;
    Object& glow = AddRect(card, Format("GlowT{}", tier)).Host();

    AddImage(glow, "Wash", Placement::Fill({8.f, 8.f, 120.f, 8.f}), "ui/glow", light.WithAlpha(0.3f * strength))
        .additive = 1.f;
    AddImage(glow, "Rule",
             Placement::At(Anchor::topLeft, {look.textLeft, -look.ruleTop}, {look.size.x - look.textLeft - 72.f, 2.f}),
             "ui/fade", light.WithAlpha(0.5f));
    if (tier >= 2) AddRays(glow, look.AroundIcon(212.f), light.WithAlpha(0.8f * strength), -9.f);
    if (tier >= 3) {
        Image& edge = AddImage(glow, "Edge", Placement::Fill(-22.f), "ui/halo", light.WithAlpha(strength * 0.7f));
        edge.additive = 1.f;
        edge.Host().Add<Shimmer>();
    }

    // One gem for each tier, so that the tier does not depend on telling colours apart.
    Object& gems =
        AddLayout(glow, "Gems", Placement::CenteredAt(Anchor::bottomLeft, {look.iconMiddle, 5.f}, {200.f, 20.f}),
                  Layout::Row(12.f))
            .Host();
    for (int i = 0; i < tier; ++i) {
        Image& setting = AddImage(gems, "Gem", Placement::Sized({16.f, 16.f}), "ui/rounded_small", Palette::ink);
        setting.sliceScale = 0.4f;
        setting.outset = 3.f;
        setting.Host().Add<Image>(setting.sprite, light).sliceScale = 0.3f;
        setting.Host().SetLocalRotation(45.f);
    }
    return glow;
}

GlowMaterial IconGlow(int tier) { return {tierLights[tier - 1].WithAlpha(0.12f * static_cast<float>(tier)), 0.12f}; }

}  // namespace

void BuildItemCard(Object& card) {
    const CardLook look = CardLook::ForWindow();
    card.Add<UiRect>(Placement::Sized(look.size));
    card.Add<Image>(Sprites::Get("run_menu/card"));
    card.Add<Button>();
    card.Add<OnHoverScaleUp>().scale = look.hoverScale;

    auto& itemCard = card.Add<ItemCard>();
    itemCard.itemValueTemplate = Template("ItemValue", BuildValueRow);
    itemCard.positiveImpactColor = Palette::good;
    itemCard.negativeImpactColor = Palette::bad;
    itemCard.glowT1 = IconGlow(1);
    itemCard.glowT2 = IconGlow(2);
    itemCard.glowT3 = IconGlow(3);
    itemCard.glowT4 = IconGlow(4);
    itemCard.t1GlowEffekt = AddTierGlow(card, 1, look);
    itemCard.t2GlowEffekt = AddTierGlow(card, 2, look);
    itemCard.t3GlowEffekt = AddTierGlow(card, 3, look);
    itemCard.t4GlowEffekt = AddTierGlow(card, 4, look);

    Object& face = AddRect(card, "ItemImage").Host();
    AddImage(face, "Rahmen", Placement::Fill(-26.f), "ui/halo", Palette::bright);
    AddImage(face, "Socket", look.AroundIcon(174.f), "run_menu/socket");
    AddImage(face, "Icon", look.AroundIcon(142.f), "");
    AddLabel(
        face, "Title",
        Placement::At(Anchor::topLeft, {look.textLeft, -look.titleTop}, {look.size.x - look.textLeft - 62.f, 50.f}), "",
        Shadowed(TitleStyle(39.f)), Anchor::left)
        .overflow = Text::Overflow::Shrink;

    AddLayout(card, "ItemValues", Placement::Fill({look.textLeft, look.valuesTop, 30.f, look.valuesBottom}),
              Layout::Column(2.f, Anchor::left).Stretched());
}

}  // namespace content
