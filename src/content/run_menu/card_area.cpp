/*
 * Sets up the area where item cards are dealt and the heading over it. The panel gets one template
 * for a card and one for the button that follows; the heading is a sibling of the panel, not a
 * child, and looks at it every frame to decide what to say. The panel is therefore made first.
 */
#include "content/run_menu/card_area.hpp"

#include "content/run_menu/card.hpp"
#include "content/run_menu/rays.hpp"
#include "content/ui/buttons.hpp"
#include "game/menus/item_choice/item_card.hpp"
#include "game/run/game_settings.hpp"

namespace content {
namespace {

class DealHeading : public Component {
public:
    Ref<ItemCardPanel> panel;
    Ref<Text> title, remark;

private:
    void DrawStep() override {
        // The first card found stands for the whole deal. An inactive panel counts as having none,
        // even if cards are still under it.
        const ItemCard* card = panel->Host().ActiveSelf() ? panel->Host().GetInChildren<ItemCard>() : nullptr;
        // Hides by alpha and leaves the object active, so that this step can show the heading
        // again at the next deal.
        Host().Require<UiRect>().alpha = card ? 1.f : 0.f;
        if (!card) return;

        const bool reward = card->item->tier->tierLevel == bossRewardTier;
        const int points = GameSettings::Instance().itemPoints;
        title->text = reward ? "Boss reward" : "Choose an item";
        title->color = reward ? Palette::gold : Palette::bright;
        remark->text = reward        ? "One of these is yours for free"
                       : points == 1 ? "Last pick"
                                     : Format("{} picks left", points);
    }
};

void AddHeading(Object& stage, const Placement& placement, ItemCardPanel& panel) {
    Object& object = AddRect(stage, "DealHeading", placement).Host();
    auto& heading = object.Add<DealHeading>();
    // DrawStep follows these references without checking them, so all three must be set before it
    // first runs.
    heading.panel = panel;
    heading.title = AddLabel(object, "Title", Placement::At(Anchor::top, {0.f, -6.f}, {700.f, 70.f}), "",
                             Shadowed(TitleStyle(56.f)));
    // Starts where the title ends, 6 + 70 = 76 from the top, and ends at 116, just above the
    // divider at 120.
    heading.remark = AddLabel(object, "Remark", Placement::At(Anchor::top, {0.f, -76.f}, {700.f, 40.f}), "",
                              BodyStyle(28.f, Palette::gold));
    AddDivider(object, Placement::At(Anchor::top, {0.f, -120.f}, {520.f, 24.f}));
}

/// The hero stands above the button, ready to go on.
void BuildResumeButton(Object& button) {
    UiRect& rect = button.Add<UiRect>(Placement::At(Anchor::center, {0.f, -170.f}, {440.f, 104.f}));
    BuildButton(button, "Next", 52.f);
    AddEntrance(rect, {0.f, -30.f});

    // Read when the button is made, so a character must have been selected by then.
    const CharacterType& hero = *GameSettings::Instance().selectedCharacter;
    // The crest's top is 480 above the button's and it is 440 high, which leaves a gap of 40
    // between them.
    Object& crest = AddRect(button, "Crest", Placement::At(Anchor::top, {0.f, 480.f}, {440.f, 440.f})).Host();
    AddRays(crest, Placement::Fill(-50.f), hero.color.WithAlpha(0.22f), -5.f);
    AddImage(crest, "Socket", Placement::Fill(58.f), "run_menu/socket");
    AddImage(crest, "Wreath", Placement::Fill(-6.f), "run_menu/wreath", Palette::line);
    AddImage(crest, "Hero", Placement::Fill(84.f), hero.sprite.Name() + "_portrait");
}

}  // namespace

ItemCardPanel& AddCardArea(Object& stage, Placement placement) {
    // Kept before the shift below, so that the cards sit 66 lower than their heading. ArrangeStage
    // in run_menu.cpp uses the same distance when it places them again.
    const Placement headingPlacement = placement;
    placement.anchoredPosition.y -= 66.f;

    auto& panel = AddRect(stage, "ItemCardPanel", placement).Host().Add<ItemCardPanel>();
    panel.itemCardTemplate = Template("ItemCard", BuildItemCard);
    panel.resumeButtonTemplate = Template("ResumeButton", BuildResumeButton);
    AddHeading(stage, headingPlacement, panel);
    return panel;
}

}  // namespace content
