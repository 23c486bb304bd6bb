/*
 * Plays the tutorial from its first line to the main menu and checks its speech bubble, its cards
 * and the introduction. The lesson tests drive real input and advance only when the guide has
 * finished a given line, so the order of lines in the helpers mirrors the order of the lesson.
 * Huge armour, range or damage values on the run replace skill where a test needs to get past the
 * fight. The later tests build their own game, because they vary screen size, device or scene.
 */
#include <gtest/gtest.h>

#include "content/data/weapons.hpp"
#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/enemies/enemy_pools.hpp"
#include "game/flow/game_manager.hpp"
#include "game/menus/main_menu/start_screen_key_press.hpp"
#include "game/services/map_manager.hpp"
#include "game/tutorial/introduction.hpp"
#include "game/tutorial/tutorial_canvas.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "game/waves/wave_manager.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

// The base class loads the tutorial scene before the members are set up, which is why the lesson
// object can be looked up in a member initialiser.
class Lesson : public testing::Test, public support::Arena {
protected:
    Lesson() : Arena({.scene = "Tutorial"}) {}

    /// Waits until the guide has said this in full.
    void Hear(std::string_view opening) {
        const Text& speech = *lesson->tutorialText;
        // Text that is still fading in has an alpha below 1 and does not count as said. A failed
        // assertion leaves only this helper, so the calling test carries on with its next step.
        ASSERT_TRUE(StepUntil([&] { return speech.text.starts_with(opening) && speech.color.a == 1.f; }, 25.f))
            << "expected \"" << opening << "\" but heard \"" << speech.text << '"';
        StepFrames(2);
    }

    // Pushes the stick fully to the right and lets it go, with frames in between so that both
    // states are seen. This is the gamepad's way to dash.
    void Flick() {
        PushStick(Control::PadRightStick, {1.f, 0.f});
        StepFrames(2);
        PushStick(Control::PadRightStick, {});
        StepFrames();
    }

    // Each input waits for the line that asks for it, since the lesson moves on one step at a
    // time. The parameter changes only the dash and the toggle; walking uses the keyboard either
    // way. It returns when the fight is announced, before its enemies have been dealt with.
    void PlayUpToTheDodgeTest(bool gamepad) {
        Hear("Use WASD");
        for (const Control key : {Control::KeyW, Control::KeyA, Control::KeyS, Control::KeyD}) Press(key);
        Hear("Great! Now teleport");
        gamepad ? Flick() : Click({700.f, 300.f});
        Hear("Press ALT");
        // The same control is pressed twice, once to turn the aid on and, after the next line,
        // once to turn it off.
        Press(gamepad ? Control::PadY : Control::KeyAlt);
        Hear("Great! Now turn it OFF");
        Press(gamepad ? Control::PadY : Control::KeyAlt);
        Hear("Let's test your skills!");
    }

    Ref<TutorialManager> lesson = FindObject("TutorialManager")->Require<TutorialManager>();
};

TEST_F(Lesson, IsPlayedToItsEndAndTheDashWorksAfterwards) {
    PlayUpToTheDodgeTest(false);
    Hear("You got hit!");
    // After a hit the enemies of that attempt are gone, and the lesson starts the fight again.
    EXPECT_FALSE(FindWithTag("Enemy"));

    // Armour stands in for the skill of dodging.
    run().armor = 100000;
    Hear("Well done! Let's continue.");
    // Steers towards the altar anew in each frame and lets go of the stick within 0.5, because the
    // weapon is taken by standing there. The bound of 1000 frames keeps a broken altar from
    // hanging the test.
    for (int frame = 0; frame < 1000 && !run().selectedWeapon; ++frame) {
        const Vec2 way = lesson->altarTransform->Position() - Player().Position();
        PushStick(Control::PadLeftStick, way.Length() > 0.5f ? way.Normalized() : Vec2{});
        StepFrames();
    }
    PushStick(Control::PadLeftStick, {});
    ASSERT_TRUE(StepUntil([] { return Scene::ActiveName() == "MainMenu"; }));

    // A new run needs a weapon, so one is chosen here before the game is started from the menu.
    run().selectedWeapon = content::WeaponOf(WeaponType::SHURIKEN);
    GameManager::Instance->StartGame();
    StepFrames(2);
    Click({1200.f, 300.f});
    // The click must carry the hero more than 3 from the centre, which shows that the lesson left
    // the dash working.
    EXPECT_GT(Player().Position().Length(), 3.f);
}

TEST_F(Lesson, AWeaponTakenEarlyBreaksNothing) {
    // The weapon is taken before the guide has said a word about it, so the lesson later meets a
    // player who is already armed.
    Player().Teleport(lesson->altarTransform->Position());
    ASSERT_TRUE(StepUntil([&] { return run().selectedWeapon != nullptr; }));
    run().armor = 100000;
    // Raised range and damage let the early weapon kill the enemies of the fight, which the kill
    // count below confirms.
    run().rangePercentage = run().rangeDamagePercentage = 1000;

    PlayUpToTheDodgeTest(false);
    Hear("Well done. Each weapon");
    EXPECT_GT(run().killCount, 0);
    EXPECT_TRUE(StepUntil([] { return Scene::ActiveName() == "MainMenu"; }));
}

TEST_F(Lesson, ItsEnemiesStandInsideTheArenaAndAreNeverPooled) {
    PlayUpToTheDodgeTest(true);
    // Close to the corner there is little room around the player, so enemies placed without regard
    // to the limits would land outside.
    Player().Teleport({29.f, 27.f});
    Hear("Survive for 12 seconds");

    const std::vector<Object*> enemies = FindAllWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 3u);
    // The offset of -1 widens the limit from 30 to 31, so an enemy standing exactly on the edge
    // still passes.
    for (const Object* enemy : enemies) EXPECT_FALSE(MapManager::OutOfBounds(enemy->Position(), -1.f, -1.f));

    const Ref<Object> killed = enemies[0];
    killed->Require<EnemyHealth>().TakeDamage(100000, StatisticIdentifierCollection::Fire, 1.f);
    StepFrames(2);
    // The reference turns empty when its object is destroyed. Together with the empty pool this
    // shows that the dead enemy was not kept for reuse.
    EXPECT_FALSE(killed);
    EXPECT_EQ(Pool<EnemyRange>::Instance->objectPool.CountInactive(), 0u);
}

TEST_F(Lesson, ItsEnemiesKeepTheirFullDistanceInEveryCorner) {
    PlayUpToTheDodgeTest(false);
    for (const Vec2 corner : {Vec2{29.f, 27.f}, Vec2{-29.f, 27.f}, Vec2{-29.f, -29.f}, Vec2{29.f, -29.f}}) {
        SCOPED_TRACE(Format("corner {} {}", corner.x, corner.y));
        Player().Teleport(corner);
        ASSERT_TRUE(StepUntil([] { return FindAllWithTag("Enemy").size() == 3u; }, 20.f));
        for (const Object* enemy : FindAllWithTag("Enemy")) {
            // The small allowance covers rounding in the distance. Enemies may not be moved closer
            // to the player just to fit them into the arena.
            EXPECT_GE((enemy->Position() - Player().Position()).Length(), lesson->spawnRadius - 0.001f);
            EXPECT_FALSE(MapManager::OutOfBounds(enemy->Position(), 0.f, 0.f));
        }
        // A hit sends the lesson round for a fresh attempt.
        Player().Require<Health>().TakeDamage(1, StatisticIdentifierCollection::Enemy, 1.f);
        // The old enemies must be gone before the next corner, or the wait for three would be met
        // by those of the last attempt.
        ASSERT_TRUE(StepUntil([] { return FindAllWithTag("Enemy").empty(); }));
    }
}

TEST_F(Lesson, EndsAsUsualForAPlayerWhoTookTheWeaponAtOnce) {
    Player().Teleport(lesson->altarTransform->Position());
    // One second beside the altar is enough to take the weapon, before any of the lesson's tasks
    // is done.
    Step(1.f);
    ASSERT_TRUE(run().selectedWeapon);

    run().armor = run().rangePercentage = 100000;
    PlayUpToTheDodgeTest(false);
    EXPECT_TRUE(StepUntil([] { return Scene::ActiveName() == "MainMenu"; }, 40.f));
}

TEST_F(Lesson, ItsEndLeavesTheMainMenuAloneUntilTheKeysThatWalkedHaveRested) {
    EditSave([](PersistentData& save) { save.dataAnalysisPermissionGranted = true; });
    StartScreenKeyPress::showStartMessage = false;
    Player().Teleport(lesson->altarTransform->Position());
    run().armor = run().rangePercentage = 100000;
    PlayUpToTheDodgeTest(false);
    Hear("Well done. Each weapon");
    // The key is still down when the scene changes, as it would be for a player who is walking.
    Hold(Control::KeyS);
    ASSERT_TRUE(StepUntil([] { return Scene::ActiveName() == "MainMenu"; }));
    Step(0.5f);
    const Ref<Object> first = EventSystem::Selected();
    ASSERT_TRUE(first);

    // While one walking key is held, presses of the others must not move the menu's selection
    // either.
    for (const Control key : {Control::KeyD, Control::KeyW, Control::KeyA}) Press(key);
    EXPECT_EQ(EventSystem::Selected(), first.Get());
    Release(Control::KeyS);
    StepFrames();
    Press(Control::KeyS);
    // A single frame after the release is too soon, so this press is ignored too. Only after half
    // a second with no key down does the same key move the selection.
    EXPECT_EQ(EventSystem::Selected(), first.Get());
    Step(0.5f);
    Press(Control::KeyS);
    EXPECT_NE(EventSystem::Selected(), first.Get());
}

TEST_F(Lesson, CanBePausedAndEndsWithThePanelForAPlayerWhoFalls) {
    Press(Control::KeyEscape);
    EXPECT_EQ(Time::Scale(), 0.f);
    // Without resuming, the time scale would stay at 0 and the fall would not play out.
    GameManager::Instance->PlayerResume();

    Player().Require<Health>().TakeDamage(100, StatisticIdentifierCollection::Enemy, 1.f);
    Step(1.f);
    // The damage of 100 is fatal, and Enter on the panel that follows leads back to the menu.
    Press(Control::KeyEnter);
    EXPECT_EQ(Scene::ActiveName(), "MainMenu");
}

TEST(LessonSpeech, NeverCoversTheHeroOrTheHudWhereverSheStands) {
    // The figure from the boots to the tip of the hat, as the hero is drawn.
    const Rect figure{{-0.9f, -0.2f}, {0.9f, 2.7f}};
    const Vec2 places[] = {{0.f, 0.f},    {0.f, 29.f},    {-29.f, 29.f}, {29.f, 29.f},
                           {29.f, -29.f}, {-29.f, -29.f}, {-29.f, 0.f},  {29.f, 3.f}};
    // The widest line of the lesson: in a corner it is held on the screen before it can make way.
    const std::string widest =
        "Well done! Let's continue. Follow me to the altar and grab a weapon by standing next to it.";
    // A wide, a squarer and an upright screen, since the space beside the hero differs most
    // between these.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {720, 1280}}) {
        support::Arena game({.scene = "Tutorial", .app = {.width = width, .height = height}});
        const TutorialManager& lesson = FindObject("TutorialManager")->Require<TutorialManager>();
        ASSERT_TRUE(game.StepUntil([&] { return lesson.tutorialText->text.starts_with("Use WASD"); }, 10.f));
        const Rect screen{{}, Screen::Size()};
        UiRect& hud = Ref(FindObject("Corner"))->Require<UiRect>();

        for (const bool wide : {false, true}) {
            // Replaces the text directly, so the widest line can be tried without playing on to
            // it.
            if (wide) lesson.tutorialText->text = widest;
            for (const Vec2 place : places) {
                game.Player().Teleport(place);
                // Just after the jump the guide is still far away; then it catches up and bobs.
                for (const float wait : {0.1f, 0.6f, 2.5f, 0.7f}) {
                    // The waits add up: the bubble is checked 0.1, 0.7, 3.2 and 3.9 seconds after
                    // each jump.
                    game.Step(wait);
                    const Camera& camera = *Camera::Main();
                    // Position and camera are read again after each step, because both may have
                    // moved.
                    const Vec2 at = game.Player().Position();
                    const Rect hero{camera.WorldToScreen(at + figure.min), camera.WorldToScreen(at + figure.max)};
                    const Rect bubble = lesson.speechBubble->ScreenRect();
                    SCOPED_TRACE(Format("{}x{}{} at ({}, {}) after {} s", width, height, wide ? " widest" : "", place.x,
                                        place.y, wait));
                    EXPECT_FALSE(bubble.Overlaps(hero));
                    EXPECT_FALSE(bubble.Overlaps(hud.ScreenRect()));
                    // With two opposite corners on the screen, the whole bubble is on it.
                    EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max));
                }
            }
        }
    }
}

TEST(TutorialCanvas, APhoneReadsItsOwnTextAndTheSticksWaitUntilTheCardIsClosedOnce) {
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Android}) {
        support::Arena game({.weapon = std::nullopt, .waves = true, .app = {.device = device}});
        TutorialCanvas& canvas = *WaveManager::Instance->tutorialCanvas;
        TutorialCard card;
        card.pcText = "Press a key";
        card.mobileText = "Tap the screen";
        int closed = 0;

        // The canvas is activated before a card is shown on it.
        canvas.Host().SetActive(true);
        canvas.ShowTutorial(card, [&] { ++closed; });
        EXPECT_EQ(canvas.text->text, device == DeviceKind::Android ? "Tap the screen" : "Press a key");
        // Both sticks are disabled by different switches: the first through its canvas, the second
        // through its own flag. While the card is up, neither may react.
        EXPECT_FALSE(canvas.joystick1->ParentCanvas().receivesPointer || canvas.joystick2->interactable);

        canvas.Close();
        canvas.Close();
        // The second close must not run the callback again.
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(TutorialCanvas::IsCardUp());
        EXPECT_TRUE(canvas.joystick1->ParentCanvas().receivesPointer && canvas.joystick2->interactable);
    }
}

TEST(Introduction, ShowsItsBlocksInTurnAndFadesTheirText) {
    support::GameFixture game;
    // Makes the player count as experienced, so the object for beginners has to disappear.
    game.EditSave([](PersistentData& save) { save.showTutorial = false; });
    Ref<IntroductionText> introduction;
    Ref<Text> text;
    Scene::Extend([&](Scene& scene) {
        Object& canvas = scene.Add("Canvas").Add<Canvas>().Host();
        // Parts start inactive, and the introduction switches them on when their turn comes.
        // FindObject does not return an inactive object, which the checks below rely on.
        const auto hidden = [&](Symbol name) -> Object& {
            Object& part = AddRect(canvas, name).Host();
            part.SetActive(false);
            return part;
        };
        introduction = canvas.Add<IntroductionText>();
        introduction->textBlocks = {hidden("One"), hidden("Two")};
        introduction->nextButton = hidden("Next");
        introduction->nextObject = scene.Add("Later");

        text = introduction->textBlocks[0]->Add<Text>("Hello");
        // Starts fully transparent, so the visible text after 1.9 seconds is the work of the fade.
        text->color.a = 0.f;
        text->Host().Add<FadeInText>().textComponent = text;
        scene.Add("For beginners").Add<TutorialOnly>();
    });

    game.Step(1.9f);
    // By now the first text has fully appeared, but the second block has not.
    EXPECT_GE(text->color.a, 1.f);
    EXPECT_FALSE(FindObject("Two") || FindObject("Later") || FindObject("For beginners"));
    game.Step(2.7f);
    // After 4.6 seconds in all, the button is shown and selected, so it can be pressed without a
    // pointer.
    EXPECT_EQ(EventSystem::Selected(), FindObject("Next"));
    introduction->Next();
    EXPECT_TRUE(FindObject("Later"));
}

}  // namespace
}  // namespace game
