/// The game in a real window, by the real clock, with keys and clicks that come through the X server.
/// The test looks into the game only to know when to press, so a slow machine cannot upset it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/os/screen.hpp"
#include "engine/ui/event_system.hpp"
#include "game/actors/player_tag.hpp"
#include "sim/screens.hpp"
#include "support/game_fixture.hpp"

namespace {

using namespace game;

// Plays the visit as a coroutine that goes on frame by frame inside the running game. Each step
// waits for a state of the game and then sends real input, and the next wait shows that the input
// arrived. The order is fixed, since each press relies on the screen or selection that the one
// before it brought up.
class Visitor : public Component {
public:
    Routine Visit() {
        co_await Click("ConfirmButton");
        co_await Expect("the title", [] { return FindObject("StartScreen") != nullptr; });
        // Send does not wait by itself, as Click does, so the title gets its time here.
        co_await Settle();
        Send("key x");
        co_await Click("Play");
        co_await Click("Orion");
        co_await ExpectSelected("Shuriken");
        Send("key Return");
        co_await ExpectSelected("Easy");
        Send("key Right");
        co_await ExpectSelected("Medium");
        Send("key space");

        co_await Expect("the first wave", [] { return Scene::ActiveName() == "Game"; });
        EXPECT_EQ(GameSettings::Instance().selectedCharacter->name, "Orion");
        // The key stays down over many frames until the hero has walked far enough, and comes up
        // in the later command that also moves the pointer.
        Send("keydown w");
        co_await Expect("a walk upwards", [] { return FindPlayer()->Position().y > 2.f; });
        // In a window of 1280x720 this point lies at half height near the right edge, so a dash
        // towards it goes right.
        Send("keyup w mousemove 1200 360");
        co_await Settle();
        Send("click 1");
        co_await Expect("a dash to the right", [] { return FindPlayer()->Position().x > 3.f; });

        Send("key Escape");
        co_await Click("MainMenu");
        co_await Click("Quit");
        // Set before a wait whose condition never holds. The program should end during that wait,
        // and the flag then tells a visit that reached Quit from one that gave up earlier.
        clickedQuit = true;
        co_await Expect("the end of the program", [] { return false; });
    }

    bool clickedQuit = false;

private:
    static constexpr double patience = 20.0;
    static constexpr float settlingTime = 0.7f;

    // The call blocks until xdotool has exited, so commands are sent in the order of the calls.
    static void Send(const std::string& commands) { EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0); }

    /// Gives up the whole visit when it does not come.
    Routine Expect(std::string what, std::function<bool()> condition) {
        const double deadline = Time::PreciseRealNow() + patience;
        while (!condition()) {
            if (Time::HasReachedReal(deadline)) {
                ADD_FAILURE() << "Waited in vain for " << what << " on " << sim::ScreenName();
                // There is no return after this: the loop keeps waiting, so the visit does not go
                // on to its next step as if the condition had come.
                Platform::Quit();
            }
            co_await NextFrame();
        }
    }

    Routine ExpectSelected(std::string name) {
        // Nothing may be selected yet, hence the first test. The name is captured by value because
        // the condition is called on later frames, after this function has returned.
        return Expect(name, [name] { return EventSystem::Selected() && EventSystem::Selected()->Name() == name; });
    }

    /// Counts as the game does, so that its slides are over however slowly the frames come.
    static Routine Settle() {
        for (float waited = 0.f; waited < settlingTime; waited += std::min(Time::RealDelta(), Time::longestFrame)) {
            co_await NextFrame();
        }
    }

    Routine Click(const char* name) {
        co_await Expect(name, [name] { return FindObject(name) != nullptr; });
        co_await Settle();
        // The place is read only after settling, since a sliding button would have moved away from
        // an earlier one.
        const Vec2 place = FindObject(name)->Require<UiRect>().ScreenRect().Center();
        // The game counts y from the bottom and X from the top: in a window 720 high, y = 100
        // becomes 620.
        Send(Format("mousemove {:.0f} {:.0f} click 1", place.x, Screen::Size().y - place.y));
    }
};

TEST(RealWindow, FromTheTitleToARunAndBack) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display of 1280x720; ctest brings its own";
    support::GameFixture game({.window = WindowMode::Visible, .audio = true});
    game.Enter("MainMenu");

    Object& host = Object::Create("Visitor");
    // The visit crosses from the menu into the run and back, and its coroutine lives on this
    // object.
    host.SurviveSceneLoads();
    Visitor& visitor = host.Add<Visitor>();
    visitor.StartRoutine(visitor.Visit());
    game.app.Run();

    EXPECT_TRUE(visitor.clickedQuit);
    const PersistentData save = PersistentDataManager::Load();
    EXPECT_EQ(save.difficulty, "Medium");
    EXPECT_TRUE(save.dataAnalysisPermissionGranted);
}

}  // namespace
