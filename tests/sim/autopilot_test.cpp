/*
 * Flies whole simulated runs and checks their reports, and works the game's controls inside a live
 * fixture where a test has to look at the game between frames. FlyCleanly is the gate for every
 * flight: it fails the test on reported errors and hands the report on, so that the tests can
 * compare outcomes, state hashes and samples. FirstWin builds on it by trying seeds in turn.
 * PlayUntil instead drives a Player against a fixture until a condition of the test holds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/actors/player_tag.hpp"
#include "game/enemies/enemy_director.hpp"
#include "game/flow/game_manager.hpp"
#include "sim/flight.hpp"
#include "sim/inspector.hpp"
#include "sim/player.hpp"
#include "sim/screens.hpp"
#include "support/game_fixture.hpp"

namespace sim {
namespace {

using namespace game;

constexpr DeviceChoice devices[] = {DeviceChoice::Keyboard, DeviceChoice::Gamepad, DeviceChoice::Touch};

// Keyboard and Gamepad share the desktop kind; only Touch needs the Android one.
DeviceKind KindOf(DeviceChoice device) {
    return device == DeviceChoice::Touch ? DeviceKind::Android : DeviceKind::Desktop;
}

// The report is returned even when it counts errors. The expectation has marked the test as failed
// by then, and the caller can still check the rest.
Report FlyCleanly(const Options& options) {
    const Report report = Fly(options);
    EXPECT_EQ(report.errors, 0) << "seed " << options.seed << ": " << report.JsonLine();
    return report;
}

/// New content changes every draw after it, so that one seed's run may be lost after a change that breaks nothing.
/// Seeds are tried in turn, up to a bound; every run must be clean, and the first that is won is the answer.
std::optional<Report> FirstWin(Options options, std::uint64_t seeds) {
    // The options are a copy, and a seed set by the caller is overwritten. With a bound of 10,
    // seeds 1 to 10 are flown, but a win on seed 3 ends the search, so seeds 4 to 10 are not
    // flown.
    for (options.seed = 1; options.seed <= seeds; ++options.seed) {
        Report report = FlyCleanly(options);
        if (report.outcome == "won") return report;
    }
    return std::nullopt;
}

/// Lets the player work the game's controls until the condition holds.
bool PlayUntil(support::GameFixture& game, Player& player, const std::function<bool()>& condition) {
    // The comma lets the player act before each look at the condition and yields the condition's
    // result alone. The result of StepUntil is passed on, so a caller that relies on the condition
    // must assert it.
    return game.StepUntil([&] { return player.Act(), condition(); }, 1000.f);
}

TEST(Autopilot, RefusesWhatItDoesNotUnderstand) {
    using Words = std::vector<std::string_view>;
    // The entries differ in what is wrong with them: among them are a flag without its value, a
    // count of zero, and a number with a trailing letter that a lenient parser would read as 60.
    for (const Words& words : {Words{"--speed", "2"},
                               {"--seed"},
                               {"--fps", "0"},
                               {"--fps", "60x"},
                               {"--weapon", "Bow"},
                               {"--render", "1280"},
                               {"--sample", "0"},
                               {"--shots", "pictures"}}) {
        EXPECT_THROW(Options::Parse(words), std::invalid_argument) << words.front();
    }
}

TEST(Autopilot, NoticesBrokenRulesAndDeadEnds) {
    // Lambdas without captures convert to plain function pointers, so each fault can stand in the
    // table beside the complaint it should cause.
    const std::pair<const char*, void (*)(support::Arena&)> faults[] = {
        {"item points", [](support::Arena& arena) { arena.run().itemPoints = -1; }},
        {"is nowhere",
         [](support::Arena& arena) {
             arena.Player().SetPosition({std::nanf(""), 0.f});
         }},
        {"director counts", [](support::Arena&) { ++EnemyDirector::Current->enemiesAlive; }},
        {"Dead end", [](support::Arena& arena) { Time::SetScale(0.f), arena.Step(6.f); }},
    };
    for (const auto& [complaint, breakIt] : faults) {
        support::Arena arena({.waves = true});
        arena.AllowError(complaint);
        arena.Step(3.f);
        breakIt(arena);
        // For the first three faults no frame runs between the damage and this look, so the game
        // cannot act on the broken value or mend it first. The dead end is different: its lambda
        // steps the arena itself, because it takes time to show.
        Inspector().Inspect();
        // Exactly one error is wanted. None means that the fault went unnoticed, and two that it
        // set off another complaint as well.
        EXPECT_EQ(arena.errors.size(), 1u) << complaint;
    }
}

TEST(Autopilot, EachDeviceSetsUpTheRunItWasAskedFor) {
    for (DeviceChoice device : devices) {
        support::GameFixture game({.device = KindOf(device)});
        game.EditSave([](PersistentData& save) { save.unlockedWeapons.push_back("FAUSTGOTTES"); });
        game.Enter("MainMenu");
        const Options options{
            .character = "Phoenix", .weapon = "FAUSTGOTTES", .difficulty = "Medium", .device = device};
        Player player(options);

        // The scene is tested first, so the run is only read once Game is active. Waiting for wave
        // 2 gives the hero time to move, which the last check needs.
        ASSERT_TRUE(
            PlayUntil(game, player, [&] { return Scene::ActiveName() == "Game" && game.run().waveLevel == 2; }));
        EXPECT_EQ(game.run().selectedCharacter->name, "Phoenix");
        EXPECT_EQ(game.run().selectedWeapon->weaponType, WeaponType::FAUSTGOTTES);
        EXPECT_EQ(game.run().enemyHealthMultiplier, 15);
        // The distance is taken from the origin, so a hero that still stands at (0, 0) fails.
        EXPECT_GT(Distance(FindPlayer()->Position(), {}), 0.f) << "the hero never moved";
    }
}

TEST(Autopilot, EachDeviceDashesWhereItAims) {
    for (DeviceChoice device : devices) {
        support::Arena arena({.app = {.device = KindOf(device)}});
        arena.Step(1.f);
        const std::unique_ptr<Hands> hands = Hands::For(device);
        // The aim has length 1, as 0.36 + 0.64 = 1. The expected end (-2.4, 3.2) is four times the
        // aim, so the dash must cover 4 units from the origin.
        hands->Dash(arena.Player().Position(), {-0.6f, 0.8f});
        for (int frame = 0; frame < 3; ++frame) {
            arena.StepFrames();
            hands->BeginFrame();
        }
        EXPECT_LT(Distance(arena.Player().Position(), {-2.4f, 3.2f}), 0.1f) << static_cast<int>(device);
    }
}

TEST(Autopilot, WinsARunFromTheTitleToTheBoss) {
    // Empty braces fly with the default options. The assertion below stops the test before an
    // empty optional would be read.
    const std::optional<Report> won = FirstWin({}, 10);
    ASSERT_TRUE(won) << "no run on Easy was won";
    EXPECT_EQ(won->endedIn, "Boss");
}

TEST(Autopilot, AnIdleHeroLoses) {
    const Report report = FlyCleanly({.pilot = PilotKind::Idle});
    EXPECT_EQ(report.outcome, "lost");
    EXPECT_EQ(report.endedIn, "Game");
}

TEST(Autopilot, TheSeedDecidesTheRun) {
    // Each call flies a new run. Seed 1 is flown again after seed 2, so anything that a flight
    // leaves behind in the process would show as a changed hash.
    const auto hash = [](std::uint64_t seed) { return FlyCleanly({.seed = seed, .seconds = 60}).stateHash; };
    const std::uint64_t first = hash(1);
    EXPECT_NE(hash(2), first);
    EXPECT_EQ(hash(1), first);
}

TEST(Autopilot, TheMonkeyBreaksNothing) {
    // The outcome is ignored, since random play may end in any way; what counts is the check for
    // errors in FlyCleanly.
    for (DeviceChoice device : devices) FlyCleanly({.pilot = PilotKind::Monkey, .device = device, .seconds = 240});
}

TEST(Autopilot, TheHeaviestFightRuns) { EXPECT_GT(FlyCleanly({.seconds = 20, .stress = true}).kills, 0); }

TEST(LongFlights, AWinOnHardLeadsOnToTheEndlessModesEndPanel) {
    // Hard is meant to be lost more often than not, hence the many seeds.
    const std::optional<Report> won = FirstWin({.difficulty = "Hard", .seconds = 7200}, 40);
    ASSERT_TRUE(won) << "no run on Hard was won";
    EXPECT_EQ(won->endedIn, "EndlessGame");
}

TEST(LongFlights, DrawingDoesNotChangeARun) {
    for (Options options : {Options{.character = "Orion", .fps = 20, .seconds = 100},
                            Options{.fps = 20, .seconds = 15, .stress = true}}) {
        const Report unseen = FlyCleanly(options);
        // Nothing but the render size differs between the two flights, so a changed hash can only
        // come from drawing.
        options.render = {320, 180};
        const Report drawn = FlyCleanly(options);
        EXPECT_EQ(drawn.stateHash, unseen.stateHash) << drawn.JsonLine() << "\n" << unseen.JsonLine();
        EXPECT_GT(drawn.drawCalls, 0);
        // Shows that the first flight really ran without a renderer; otherwise the equal hashes
        // would prove nothing.
        EXPECT_TRUE(unseen.renderer.empty());
        EXPECT_FALSE(drawn.renderer.empty());
    }
}

TEST(LongFlights, SamplesOfMemoryComeOnTimeAndChangeNothing) {
    Options options{.fps = 20, .seconds = 15, .stress = true};
    const Report plain = FlyCleanly(options);
    options.sample = 5;
    const Report sampled = FlyCleanly(options);

    EXPECT_EQ(sampled.stateHash, plain.stateHash);
    EXPECT_TRUE(plain.samples.empty());
    // Over 15 seconds, a sample every 5 falls at 0, 5, 10 and 15. Both ends count, which makes
    // four.
    ASSERT_EQ(sampled.samples.size(), 4u) << sampled.JsonLine();
    for (std::size_t i = 0; i < sampled.samples.size(); ++i) {
        // Each is taken at the end of the first frame that reaches its moment.
        EXPECT_NEAR(sampled.samples[i].seconds, 5.0 * static_cast<double>(i), 1.01 / options.fps) << i;
        EXPECT_GT(sampled.samples[i].objects, 1000) << i;
        EXPECT_GT(sampled.samples[i].rssMb, 1.0) << i;
    }
}

TEST(LongFlights, RunsAreWonAndLostAtAnyFrameRateWithAnyDevice) {
    // A frame takes about 33 ms at the first rate and 7 ms at the second, so a rule that counts
    // frames instead of time would play very differently.
    for (const auto& [fps, device] : {std::pair{30, DeviceChoice::Touch}, {144, DeviceChoice::Gamepad}}) {
        EXPECT_TRUE(FirstWin({.device = device, .fps = fps}, 10)) << "no run at " << fps << " frames a second was won";
        EXPECT_EQ(FlyCleanly({.pilot = PilotKind::Idle, .device = device, .fps = fps}).outcome, "lost") << fps;
    }
}

TEST(LongFlights, TheMonkeyBreaksNothingInHalfAnHour) {
    for (DeviceChoice device : devices) {
        FlyCleanly({.seed = 2, .pilot = PilotKind::Monkey, .device = device, .seconds = 1800});
    }
}

TEST(LongFlights, TwentyRunsInARowLeaveNothingBehind) {
    // One fixture serves all twenty runs, because leftovers only show when the same game carries
    // on.
    support::GameFixture game;
    game.EditSave([](PersistentData& save) { save.unlockedWeapons.push_back("LASERSCHWERT"); });
    game.Enter("MainMenu");
    const Options options{.weapon = "LASERSCHWERT"};
    std::vector<std::pair<RunStats, std::size_t>> starts;

    for (int run = 0; run < 20; ++run) {
        Player player(options);
        ASSERT_TRUE(PlayUntil(game, player, [] { return Scene::ActiveName() == "Game"; })) << ScreenName();
        starts.emplace_back(game.run(), Loop::ObjectCount());
        // Run 0 is compared with itself and sets the standard: every later run must start with
        // equal stats and the same number of objects.
        EXPECT_TRUE(starts.back() == starts.front())
            << "run " << run << " starts with " << starts.back().second << " objects";

        // Each run is left at another moment, with whatever bonus is lent to it then.
        const double leaveAt = Time::PreciseRealNow() + 30.0 + 3.7 * run;
        PlayUntil(game, player, [&] { return Time::HasReachedReal(leaveAt); });
        player.LetGo();
        GameManager::Instance->GoToMainMenu();
        game.StepFrames();
    }
}

}  // namespace
}  // namespace sim
