/*
 * Tests the menu's buttons and the choice of what has the focus, mostly on the main menu that
 * MenuFixture sets up for a kind of device. Buttons get pointer notifications or a selection, and
 * the tests read their scale, their light and the sounds played. The focus helpers run as
 * routines, so the tests step the menu before they ask which element is selected.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.hpp"
#include "game/widgets/custom_button.hpp"
#include "game/widgets/document_focus.hpp"
#include "game/widgets/ui_element_selector.hpp"
#include "support/menu_fixture.hpp"

namespace game {
namespace {

using support::MenuFixture;

TEST(CustomButton, ShrinksUnderAPressOnAPhoneOnlyAndAlsoInAPause) {
    for (const auto& [device, pressed] : {std::pair{DeviceKind::Desktop, 1.f}, {DeviceKind::Android, 0.95f}}) {
        MenuFixture menu(device);
        // With game time stopped, the scale can only change if the animation runs on unscaled
        // time.
        Time::SetScale(0.f);
        CustomButton& button = FindObject("Quit")->Require<CustomButton>();
        const auto scaleAfter = [&](void (UiHandler::*notification)(const UiEvent&)) {
            (button.*notification)({});
            menu.Step(0.25f);
            return button.label->Host().LocalScale().x;
        };

        EXPECT_EQ(scaleAfter(&UiHandler::OnPointerEnter), 1.1f);
        EXPECT_EQ(scaleAfter(&UiHandler::OnPointerDown), pressed);
        EXPECT_EQ(scaleAfter(&UiHandler::OnPointerUp), 1.1f);
        EXPECT_EQ(scaleAfter(&UiHandler::OnPointerExit), 1.f);
        // A release after the pointer has left must not bring the hover size back.
        EXPECT_EQ(scaleAfter(&UiHandler::OnPointerUp), 1.f);
    }
}

TEST(CustomButton, SelectionIsSilentAndUnlitWhileThePlayerUsesTouch) {
    MenuFixture menu;
    menu.Tap({1, 1});
    // Forgets the sounds so far, so that only those caused by the selection are counted.
    menu.played.clear();
    EventSystem::Select(FindObject("Settings"));
    EXPECT_FALSE(FindObject("Settings")->Require<CustomButton>().isSelected);
    EXPECT_EQ(menu.TimesPlayed("OnHover"), 0);

    // The pad takes over from touch, so the selection is lit and heard again, once.
    menu.Press(Control::PadUp);
    EXPECT_TRUE(FindObject("Controls")->Require<CustomButton>().indicator1->IsActive());
    EXPECT_EQ(menu.TimesPlayed("OnHover"), 1);
}

TEST(UiElementSelector, TakesTheFirstControlAfterAQuarterSecondEvenWhenItIsHidden) {
    MenuFixture menu;
    Object& screen = *FindObject("MainMenuButtons");
    FindObject("Play")->SetActive(false);
    CustomButton& lit = FindObject("Quit")->Require<CustomButton>();
    lit.Highlight(true);

    lit.StartRoutine(UiElementSelector::SelectFirstElement(screen));
    // The old light goes out as the routine starts, before any step; the new selection waits until
    // between 0.22 s and 0.26 s.
    EXPECT_FALSE(lit.isSelected);
    menu.Step(0.22f);
    EXPECT_EQ(menu.SelectedName(), "");
    menu.Step(0.04f);
    EXPECT_EQ(menu.SelectedName(), "Play");
}

TEST(DocumentFocus, FindsThePanelAndThenTheFirstElementThatCanTakeIt) {
    MenuFixture menu;
    Object& owner = Object::Create("Owner");
    // Kept inactive until every component has its settings, so that none starts up half filled in.
    owner.SetActive(false);
    auto& document = owner.Add<Document>();
    document.panelSettings = Resources::Add<PanelSettings>("DebugPanel");
    document.source = [](Element& root) {
        // The search has to pass over a label and a button that ignores picking, then go down into
        // a box to find Ready.
        root.AddLabel("Heading", "Items");
        root.AddButton("Ghost", "").pickingMode = PickingMode::Ignore;
        root.AddBox("Box").AddButton("Ready", "Ready");
    };
    owner.Add<EventSystemSelectionInitializer>().panelSettings = document.panelSettings;
    owner.SetActive(true);
    menu.StepFrames();
    EXPECT_EQ(menu.SelectedName(), "DebugPanel");

    document.StartRoutine(FocusElementsHelper::Focus(FocusElementsHelper::FindFirstFocusableElement(document.Root())));
    menu.StepFrames();
    EXPECT_EQ(menu.SelectedName(), "Ready");
}

}  // namespace
}  // namespace game
