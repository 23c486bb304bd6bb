/*
 * Builds the bar from a key hint at either end and the tab buttons between them, and ties each
 * button to its page. Whether a page is active is what tells which tab is open: `TabTint` reads it
 * from the page at each draw and keeps no copy. The same buttons serve clicks, through
 * `TabButton::Activate`, and the `TabController`, which also holds the actions bound for left and
 * right.
 */
#include "content/run_menu/tab_bar.hpp"

#include "content/input_bindings.hpp"
#include "content/run_menu/shape.hpp"
#include "content/ui/buttons.hpp"
#include "engine/input/input.hpp"
#include "game/menus/panels/tabs.hpp"
#include "game/services/platform_checker.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace content {
namespace {

/// Names the key or the gamepad's button, whichever is in the player's hands.
class KeyName : public Component {
public:
    KeyName(std::string key, std::string padButton) : key(std::move(key)), padButton(std::move(padButton)) {}

private:
    // Chosen anew at each draw, so the hint changes as soon as the player takes up the other
    // device.
    void DrawStep() override {
        Host().Require<Text>().text =
            UiElementSelector::currentControlScheme == ControlScheme::gamepad ? padButton : key;
    }

    std::string key, padButton;
};

/// Dims the label of a tab whose page is hidden.
class TabTint : public Component {
    void DrawStep() override {
        const bool open = Host().Require<TabButton>().tabToActivate->ActiveSelf();
        Host().Require<CustomButton>().label->color = open ? Palette::bright : Palette::muted;
    }
};

/// Narrows the tabs where the panel makes room for the cards.
class TabWidths : public Component {
public:
    explicit TabWidths(UiRect& rule) : rule(rule) {}

private:
    // Three tabs with two hints and four gaps need 3 * 230 + 2 * 52 + 4 * 10 = 834 of the 840
    // units when narrow, and 924 of the 970 otherwise. The rule is the bar's sibling, not its
    // child, so it is held by reference and resized here to match.
    void LateStep() override {
        const bool narrow = ArrangeRunMenu().shape == MenuShape::narrow;
        Host().Require<UiRect>().size.x = rule->size.x = narrow ? 840.f : 970.f;
        for (Object& child : Host().Children()) {
            // The key hints are children too, but have no `TabButton` and keep their width.
            if (child.Get<TabButton>()) child.Require<UiRect>().size.x = narrow ? 230.f : 260.f;
        }
    }

    Ref<UiRect> rule;
};

void AddKeyHint(Object& bar, std::string key, std::string padButton) {
    Object& cap = AddImage(bar, "Key", Placement::Sized({52.f, 46.f}), "ui/key", Palette::muted).Host();
    cap.Add<DesktopOnly>();
    // `key` is still needed here, so it is moved only on the next line.
    Text& name = AddLabel(cap, "Name", Placement::Fill({.bottom = 6.f}), key, BoldStyle(26.f, Palette::night));
    name.Host().Add<KeyName>(std::move(key), std::move(padButton));
}

// `tab` must be an element of `tabs` itself: its own page is told from the others by address, and
// a copy would put that page among those in `otherTabs` as well.
Button& AddTabButton(Object& bar, const Tab& tab, const std::vector<Tab>& tabs) {
    Object& object = AddRect(bar, tab.title + "Tab", Placement::Sized({260.f, 80.f})).Host();
    Image& underline = AddImage(object, "Underline", Placement::At(Anchor::bottom, {0.f, -3.f}, {170.f, 6.f}),
                                "ui/pill", Palette::amber);
    Image& glow = AddImage(underline.Host(), "Glow", Placement::At(Anchor::bottom, {0.f, -24.f}, {300.f, 90.f}),
                           "ui/glow", Palette::amber.WithAlpha(0.25f));
    glow.additive = 1.f;

    auto& feedback = object.Add<CustomButton>();
    feedback.indicator1 = underline.Host();
    feedback.label = AddLabel(object, "Label", Placement::Fill(), tab.title, TitleStyle(42.f));

    auto& tabButton = object.Add<TabButton>();
    tabButton.tabToActivate = tab.page;
    for (const Tab& other : tabs) {
        if (&other != &tab) tabButton.otherTabs.push_back(other.page);
    }
    object.Add<TabTint>();

    // Comes after the `CustomButton` is added, which `MakeClickable` requires for the click sound.
    Button& button = MakeClickable(object, nullptr);
    button.onClick.Subscribe(tabButton, &TabButton::Activate);
    // The tabs have keys of their own, and a click on one leaves the selection on the card.
    button.navigable = false;
    return button;
}

}  // namespace

// The order of `tabs` is both the order on screen and the order in the controller. An empty list
// leaves just the two hints.
void AddTabBar(Object& panel, const std::vector<Tab>& tabs) {
    Image& rule = AddImage(panel, "Rule", Placement::At(Anchor::top, {0.f, -101.f}, {970.f, 2.f}), "",
                           Palette::line.WithAlpha(0.2f));
    Object& bar =
        AddLayout(panel, "Tabs", Placement::At(Anchor::top, {0.f, -22.f}, {970.f, 80.f}), Layout::Row(10.f)).Host();
    bar.Add<TabWidths>(rule.Frame());
    auto& controller = bar.Add<TabController>();
    controller.leftAction = Bound(Action::TabLeft);
    controller.rightAction = Bound(Action::TabRight);

    AddKeyHint(bar, "Q", "LB");
    for (const Tab& tab : tabs) {
        controller.tabButton.emplace_back(AddTabButton(bar, tab, tabs));
        tab.page->SetActive(&tab == &tabs.front());
    }
    AddKeyHint(bar, "E", "RB");
}

}  // namespace content
