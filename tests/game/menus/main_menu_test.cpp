/*
 * Walks through the title screen and the main menu with its sub-menus, on desktop and on phones,
 * and checks what opens, what is selected and what is in reach. MenuFixture supplies the menu
 * scene, a chosen kind of device and the input; Choose picks an entry by name and Shows tells
 * whether something is in view. Tests that need the title go back to it through ReturnToTitle,
 * while the others start at the menu's buttons.
 */
#include <gmock/gmock.h>

#include "engine/os/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "game/flow/achievement_manager.hpp"
#include "game/flow/weapon_achievements.hpp"
#include "game/menus/achievements.hpp"
#include "game/menus/main_menu/parallex_effect.hpp"
#include "game/menus/main_menu/start_screen_key_press.hpp"
#include "game/menus/parts.hpp"
#include "support/menu_fixture.hpp"

namespace game {
namespace {

using support::MenuFixture;
using enum Control;

// The flag has to be set before the scene is entered, since the scene decides on entry whether the
// title comes up.
void ReturnToTitle(MenuFixture& menu) {
    StartScreenKeyPress::showStartMessage = true;
    menu.Enter("MainMenu");
    menu.Step(0.1f);
}

TEST(StartScreen, OnlyARealPressShowsTheMenuAndItPressesNothingThere) {
    // The second part of each pair tells whether the input counts as a press. The middle mouse
    // button and a pushed stick do not.
    const std::pair<ControlEvent, bool> cases[] = {
        {ControlEvent::Down(KeyOther), true},     {ControlEvent::Down(KeyEnter), true},
        {ControlEvent::Down(MouseRight), true},   {ControlEvent::Down(PadA), true},
        {ControlEvent::Down(MouseMiddle), false}, {{PadLeftStick, {1, 0}}, false},
    };
    for (const auto& [press, shows] : cases) {
        MenuFixture menu;
        ReturnToTitle(menu);
        menu.PushStick(press.control, press.value);
        menu.Step(1.f);
        // Play being selected also shows that Enter and PadA were spent on the title; had they
        // reached the menu, Play would have been chosen and left. An empty name means that the
        // title is still up.
        EXPECT_EQ(menu.SelectedName(), shows ? "Play" : "") << static_cast<int>(press.control);
    }
}

TEST(StartScreen, APhoneAsksForATouch) {
    MenuFixture menu(DeviceKind::IOS);
    ReturnToTitle(menu);
    EXPECT_EQ(FindObject("StartText")->GetInChildren<Text>()->text, "Press anywhere to start the game");
    // A touch in the very corner is enough, which is what "anywhere" promises.
    menu.Tap({5, 5});
    menu.Step(0.5f);
    menu.Choose("Controls");
    EXPECT_TRUE(menu.Shows("ControlsMobileMenu"));
}

TEST(StartScreen, ThePressThatGivesConsentDoesNotSkipTheTitle) {
    MenuFixture menu;
    // Without consent in the save, the request for it comes up over the title.
    menu.EditSave([](PersistentData& save) { save.dataAnalysisPermissionGranted = false; });
    ReturnToTitle(menu);
    menu.Step(1.1f);
    // PadA is held down rather than tapped, so the press outlasts the request and could still be
    // seen by the title behind it.
    menu.Hold(PadA);
    menu.Step(0.3f);
    EXPECT_TRUE(menu.Shows("StartScreen"));
    EXPECT_FALSE(menu.Shows("MainMenuButtons"));
}

TEST(MainMenu, EverySubMenuOpensOnAControlAndClosesBothWays) {
    MenuFixture menu;
    for (const char* entry : {"Controls", "Settings", "Achievements", "Leaderboard"}) {
        // Each entry is opened twice, once to be closed with Back and once with Escape; both must
        // return to the title picture with Play selected.
        for (const bool byButton : {false, true}) {
            SCOPED_TRACE(entry);
            menu.Choose(entry);
            EXPECT_FALSE(menu.Shows("MainMenuButtons") || menu.Shows("GameTitle"));
            EXPECT_NE(menu.SelectedName(), "");

            byButton ? menu.Choose("Back") : menu.PressAndSettle(KeyEscape);
            EXPECT_TRUE(menu.Shows("GameTitle"));
            EXPECT_EQ(menu.SelectedName(), "Play");
        }
    }
}

/// Every control in view lies on the screen, covers no other, and can be reached by directions from the first.
void ExpectUsable(const std::string& screen) {
    std::vector<Selectable*> controls;
    for (const Canvas* canvas : Canvas::Shown()) {
        for (Selectable* control : canvas->Host().GetAllInChildren<Selectable>()) controls.push_back(control);
    }
    // The assertion also leaves the function, which keeps front() below from being called on an
    // empty list.
    ASSERT_FALSE(controls.empty()) << screen;

    // A search outwards from the first control: each new neighbour is appended and later asked for
    // its own. The loop goes by index because appending may move the vector's storage.
    std::vector<Selectable*> reached{controls.front()};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (Vec2 direction : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            Selectable* next = reached[i]->Neighbour(direction);
            if (next && std::ranges::count(reached, next) == 0) reached.push_back(next);
        }
    }

    const auto areaOf = [](const Selectable* control) { return control->Host().Require<UiRect>().ScreenRect(); };
    for (Selectable* control : controls) {
        SCOPED_TRACE(screen + ": " + control->Host().Name());
        const Rect area = areaOf(control), window{{}, Screen::Size()};
        EXPECT_TRUE(window.Contains(area.min) && window.Contains(area.max));
        // A navigable control must have been found exactly once, and one that is not navigable
        // must never be offered as a neighbour.
        EXPECT_EQ(std::ranges::count(reached, control), control->navigable ? 1 : 0);
        // The count includes the control itself, so 1 means that it overlaps no other.
        EXPECT_EQ(std::ranges::count_if(controls, [&](auto* other) { return areaOf(other).Overlaps(area); }), 1);
    }
}

TEST(MainMenu, EveryScreenIsUsableFromFourByThreeToUltrawide) {
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Android}) {
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2560, 1080}}) {
            MenuFixture menu(device);
            // The size is set after the menu has been built, so the layout also has to follow a
            // change of size.
            Screen::SetSize(width, height);
            SCOPED_TRACE(width);
            ExpectUsable("main menu");
            for (const char* entry : {"Controls", "Settings", "Achievements", "Leaderboard"}) {
                menu.Choose(entry);
                ExpectUsable(entry);
                menu.Choose("Back");
            }
            for (const char* step : {"Play", "Orion", "Shuriken"}) {
                menu.Choose(step);
                // Some layouts ask for a Confirm after a character or weapon is picked. After Play
                // it must be left alone, or it would accept the preselected character before Orion
                // is chosen. The std::string makes this a comparison of text instead of addresses.
                if (menu.Shows("Confirm") && step != std::string("Play")) menu.Choose("Confirm");
                ExpectUsable(step);
            }
        }
    }
}

TEST(MainMenu, TheAchievementsListTellsEveryConditionButNamesOnlyWhatWasEarned) {
    MenuFixture menu;
    // These two saved names are what the Shuriken and Spear achievements count as earned; the
    // other five stay locked.
    MenuFixture::EditSave([](PersistentData& save) { save.unlockedWeapons = {"SHURIKEN", "SPEAR"}; });
    menu.Choose("Achievements");

    const Achievements& screen = FindObject("AchievementsMenu")->Require<Achievements>();
    const std::vector<Ref<Achievement>>& achievements = AchievementManager::Instance->achievements;
    std::vector<const Object*> rows;
    for (const Object& row : screen.listContainer->Children()) rows.push_back(&row);
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_EQ(achievements.size(), 7u);
    // Rows and achievements are compared by index, so the list must keep the manager's order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Achievement& achievement = *achievements[i];
        // Earned ones are told apart by type, not by title, because the title is one of the things
        // under test.
        const bool earned = dynamic_cast<const ShurikenAchievement*>(&achievement) != nullptr ||
                            dynamic_cast<const SpearAchievement*>(&achievement) != nullptr;
        SCOPED_TRACE(achievement.title);
        const Object& row = *rows[i];
        EXPECT_EQ(PartOf(row, "AchievementInformation/AchievementTitle").Require<Text>().text,
                  earned ? achievement.title : "Locked");
        // The condition is expected in every row, earned or not, so that the player knows what to
        // aim for.
        EXPECT_EQ(PartOf(row, "AchievementInformation/AchievementDescription").Require<Text>().text,
                  achievement.description);
        const Image& picture = PartOf(row, "AchievementImage").Require<Image>();
        EXPECT_EQ(picture.sprite, earned ? achievement.sprite : screen.lockedSprite);
        EXPECT_TRUE(picture.preserveAspect);
    }
}

TEST(MainMenu, TheStoreFallsBackToTheWebWithoutAClient) {
    MenuFixture menu;
    menu.Choose("Store");
    // From here on the platform reports no handler for the client's own kind of address, so the
    // same entry must open the web page instead.
    menu.app.GetPlatform().hasAddressHandlers = false;
    menu.Choose("Store");
    menu.Choose("Community");

    using testing::StartsWith;
    // Three choices give three addresses, in order: the client's, then the store and the community
    // on the web.
    EXPECT_THAT(menu.app.GetPlatform().openedAddresses,
                testing::ElementsAre(testing::Not(StartsWith("https:")), StartsWith("https://store."),
                                     StartsWith("https://community.")));
    EXPECT_THAT(menu.infos, testing::Contains(testing::HasSubstr("Web-Version")));
}

TEST(MainMenu, TheBackdropDriftsOnlyWhenThereIsAMouse) {
    MenuFixture menu;
    Object& layer = Object::Create("Layer", {3, 4});
    layer.Add<ParallexEffect>().offsetMultiplier = 2.f;
    menu.Step(1.f);
    // No mouse has been reported yet, so a second of running must leave the layer exactly where it
    // was.
    EXPECT_EQ(layer.Position(), (Vec2{3, 4}));

    // The pointer's place as a fraction of the screen, times the multiplier, is the offset: (1,
    // 0.5) * 2 = (2, 1), which takes the layer from (3, 4) to (5, 5). It glides there, hence the
    // two seconds and the small tolerance.
    menu.MoveMouse(Screen::Size() * Vec2{1.f, 0.5f});
    menu.Step(2.f);
    EXPECT_LT(Distance(layer.Position(), {5, 5}), 0.01f);
}

}  // namespace
}  // namespace game
