// The consent screen, the leaderboard, the high score and the run reports, in the real scenes.
#include <gmock/gmock.h>

#include <span>

#include "content/data/characters.hpp"
#include "content/data/weapons.hpp"
#include "engine/online/database.hpp"
#include "engine/ui/event_system.hpp"
#include "game/flow/game_manager.hpp"
#include "game/menus/data_policy_popup.hpp"
#include "game/menus/end_game_panel.hpp"
#include "game/menus/leaderboard.hpp"
#include "game/menus/main_menu/start_screen_key_press.hpp"
#include "game/run/statistics_collector.hpp"
#include "support/back_end.hpp"
#include "support/fake_server.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using namespace support;
using namespace testing;
using engine::Ref;
using Row = std::vector<std::string>;

// Looks the name up anew at each call, so it has to be called after the scene or screen that owns
// the object has come up. The result is a plain reference, which must not be kept across a later
// Enter.
Object& Shown(Symbol name) { return *Ref(FindObject(name)); }
Vec2 CenterOf(Symbol name) { return Shown(name).Require<UiRect>().ScreenRect().Center(); }

// The six cells stand in the order in which Table collects its columns: name, rank, score, level,
// weapon and character.
Row Vacant(int rank) { return {"TBD", std::to_string(rank), "-", "-", "-", "-"}; }

/// A copy of the game, standing in its main menu.
struct Copy : GameFixture {
    // The save is edited before the menu is entered, so the menu starts with the consent given
    // here. The title flag is static and outlives a Copy, so it is set again for each new one.
    explicit Copy(const AppOptions& options, bool consented = true) : GameFixture(options) {
        StartScreenKeyPress::showStartMessage = true;
        EditSave([&](PersistentData& save) { save.dataAnalysisPermissionGranted = consented; });
        Enter("MainMenu");
    }

    // The ASSERT leaves just this function when the buttons don't come up; the calling test goes
    // on. The last second gives the menu time to finish its change of screens before anything is
    // clicked.
    void PassTheTitle() {
        Step(0.1f);
        Press(Control::KeySpace);
        ASSERT_TRUE(StepUntil([] { return FindObject("MainMenuButtons") != nullptr; }));
        Step(1.f);
    }

    // Can be called again after the board was closed, since the title is passed only while the
    // main menu's buttons are missing. It must run before Table, which reads through the board set
    // here.
    void OpenBoard() {
        if (!FindObject("MainMenuButtons")) PassTheTitle();
        Shown("Leaderboard").Require<Button>().Click();
        board = Shown("LeaderboardScreen").Require<Leaderboard>();
    }

    /// Name, rank, score, level, weapon and character of each row, once all answers are in.
    std::vector<Row> Table() {
        AwaitOnline(*this);
        std::vector<Row> rows;
        // Turns columns into rows: the n-th text of a column is appended to row n. The order of
        // this list is therefore the order of the cells in a Row.
        for (Ref<Object> column :
             {board->nameListContainer, board->rankListContainer, board->scoreListContainer, board->levelListContainer,
              board->weaponListContainer, board->characterListContainer}) {
            // Inactive cells count too, so the table can be read behind a closed screen.
            const std::vector<Text*> cells = column->GetAllInChildren<Text>(Include::Inactive);
            // Rows grow to the longest column. A column that lacks a cell leaves its row one cell
            // short, which makes a comparison of whole rows fail.
            rows.resize(std::max(rows.size(), cells.size()));
            for (std::size_t i = 0; i < cells.size(); ++i) rows[i].push_back(cells[i]->text);
        }
        return rows;
    }

    /// Returns the result text as it stands before any answer has come.
    Text& EndEndlessRun(int kills, int difficulty = 25) {
        // The choice and the difficulty are set before the scene is entered, the kills and the
        // wave once it is running. The kills become the score on the board and wave 16 its level.
        // The returned text belongs to the end panel, so callers read it before they enter another
        // scene.
        run().selectedCharacter = content::CharacterNamed("Orion");
        run().selectedWeapon = content::WeaponOf(WeaponType::SCYTHE);
        run().enemyHealthMultiplier = difficulty;
        Enter("EndlessGame");
        StepFrames();
        run().killCount = kills;
        run().waveLevel = 16;
        GameManager::Instance->EndGame();
        return *Ref(Shown("EndGamePanel").GetInChildren<Text>());
    }

    // Unset until OpenBoard has run.
    Ref<Leaderboard> board;
};

// A new fixture is built for each test and each kind of back end, so no scores or players carry
// over from one test to the next.
struct OnlineGame : TestWithParam<BackEndKind> {
    BackEnd backEnd{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Online, OnlineGame, Values(BackEndKind::Embedded, BackEndKind::Server));

TEST_P(OnlineGame, AnEmptyBoardEntersAZeroAndReopeningItDoublesNothing) {
    Copy game(backEnd.Options());
    // Closes the board in the frame in which it opened, then after one frame, then at once again,
    // without awaiting answers in between. A fill that is still under way thus meets the next
    // opening.
    for (int framesOpen : {0, 1, 0}) {
        game.OpenBoard();
        game.StepFrames(framesOpen);
        game.board->CloseLeaderboardMenu();
    }
    // Ten vacant places and the player's own row make eleven. The own row still has no rank and
    // goes by "You", although its score already reads 0.
    std::vector<Row> expected;
    for (int rank = 1; rank <= 10; ++rank) expected.push_back(Vacant(rank));
    expected.push_back({"You", "-", "0", "-", "-", "-"});
    EXPECT_EQ(game.Table(), expected) << "the last fill ends behind the closed screen";

    game.OpenBoard();
    // The name is read from the back end over a separate connection, because the test can't know
    // it beforehand.
    const std::string name = backEnd.Connect()->TopScores("Highscore", {}).results.at(0).playerName;
    // Once the zero is stored, the same entry shows twice: first among the top ten and again as
    // the player's own row.
    expected.front() = expected.back() = {name, "1", "0", "-", "-", "-"};
    EXPECT_EQ(game.Table(), expected);
}

TEST_P(OnlineGame, AnotherPlayersOddEntrySpoilsOnlyItsOwnCells) {
    // Metadata as stored, with the level, weapon and character cells expected from it. Text that
    // can't be read as an object costs all three cells, a value of the wrong kind just its own. A
    // level given as text is still shown, and a line break becomes a space.
    const std::pair<std::string, Row> cases[] = {
        {"{not JSON", {"-", "-", "-"}},
        {"null", {"-", "-", "-"}},
        {R"({"Level": 7, "Weapon": {"a": 1}, "Character": "two\nlines"})", {"7", "-", "two lines"}},
        {R"({"Level": "15", "Character": "Orion"})", {"15", "-", "Orion"}},
    };
    const auto others = backEnd.Connect();
    online::Database database(backEnd.DatabaseFile());
    // The scores run 99, 98, 97, 96. Falling scores put the entries on the board in the order of
    // the cases, and distinct ones let the UPDATE below hit exactly one entry.
    double score = 100;
    for (const auto& [metadata, cells] : cases) {
        others->AddScore(others->CreatePlayer().token, "Highscore", --score, {});
        database.Run("UPDATE scores SET metadata = ?1 WHERE score = ?2", metadata, score);
    }
    // Runs before the game under test starts, so the long name goes to the other players and not
    // to its own.
    database.Run("UPDATE players SET name = ?1", std::string(300, 'W'));

    Copy game(backEnd.Options());
    game.OpenBoard();
    const std::vector<Row> table = game.Table();
    // Four entries, six vacant places and the player's own row.
    ASSERT_EQ(table.size(), 11u);
    // Skips name, rank and score, which the metadata doesn't touch.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Row(table[i].begin() + 3, table[i].end()), cases[i].second);
    EXPECT_EQ(table[4], Vacant(5));

    Text& name = *game.board->nameListContainer->GetInChildren<Text>();
    const float width = game.board->nameListContainer->Require<UiRect>().size.x;
    // ElementsAre with one matcher also demands that there is just one line, so the name is cut
    // and not wrapped.
    ASSERT_THAT(name.Lines(width), ElementsAre(EndsWith("W...")));
    EXPECT_LE(name.style.font->Width(name.Lines(width).front(), name.style.size), width);
}

TEST_P(OnlineGame, OnlyAPersonalBestOnHardIsAnnouncedEvenIfTheRunIsResetMeanwhile) {
    struct Case {
        int kills, difficulty;
        const char* result;
        int best;
    };
    // The cases build on each other through one back end. After 40 and 80, a run of 57 is no best,
    // while a second 80 equals the best and is announced again. The 99 at difficulty 15 is neither
    // announced nor stored, so the best stays 80.
    const Case cases[] = {{40, 25, "New High Score: 40 Kills", 40},
                          {80, 25, "New High Score: 80 Kills", 80},
                          {57, 25, "57 Kills", 80},
                          {80, 25, "New High Score: 80 Kills", 80},
                          {99, 15, "99 Kills", 80}};
    Copy game(backEnd.Options());
    for (const auto& [kills, difficulty, result, best] : cases) {
        const Text& text = game.EndEndlessRun(kills, difficulty);
        // Until the answer comes, the text makes no claim about a high score.
        EXPECT_EQ(text.text, Format("{} Kills", kills));
        // Resets the run while the answer is still due. The announcement must therefore rest on
        // the kills and difficulty held when the run ended, not on what the run holds when the
        // answer arrives.
        game.run().setInitialValues();
        AwaitOnline(game);

        const auto& panel = Shown("EndGamePanel").Require<EndGamePanel>();
        EXPECT_EQ(text.text, result);
        EXPECT_EQ(text.color, text.text.starts_with("New") ? panel.highscoreColor : panel.normalColor);
        EXPECT_EQ(backEnd.Connect()->TopScores("Highscore", {}).results.at(0).score, best);
    }
}

TEST_P(OnlineGame, RunsAreReportedOnlyAfterConsent) {
    Copy game(backEnd.Options(), false);
    // Plays one run from start to end and returns to the main menu. Answers are awaited before the
    // scene is left, so whatever the run reports is stored by the time the caller looks.
    const auto playARun = [&] {
        AwaitOnline(game);
        game.run().selectedCharacter = content::CharacterNamed("Phoenix");
        GameManager::Instance->StartGame();
        game.StepFrames(2);
        // A run without a weapon must still be reported; its name then comes out as an empty text.
        game.run().selectedWeapon = nullptr;
        game.run().waveLevel = 7;
        // Has to appear as 0.2 in the report, not with the extra digits that a float shows once it
        // is widened to a double.
        game.run().fireExpansionRadius = 0.2f;
        // Twice 2,000,000,000 exceeds the largest 32-bit int, 2,147,483,647. The report has to
        // show that limit, not a negative number.
        for (int i = 0; i < 2; ++i) StatisticsCollector::Increase(2'000'000'000, StatisticIdentifierCollection::Fire);
        StatisticsCollector::Increase(12, StatisticIdentifierCollection::Enemy);
        GameManager::Instance->EndGame();
        AwaitOnline(game);
        game.Enter("MainMenu");
    };
    playARun();
    EXPECT_THAT(backEnd.StoredEvents(), IsEmpty());

    // The popup is there again because the first run went unanswered. The first run is not sent
    // afterwards: the two events below belong to the second run alone.
    Shown("DataPolicyPopup").Require<DataPolicyPopup>().ConfirmDataTracking();
    playARun();
    const std::vector<AnalyticsEvent> events = backEnd.StoredEvents();
    ASSERT_THAT(events, ElementsAre(FieldsAre("startRun", IsEmpty()), FieldsAre("endRun", SizeIs(61))));
    // Compared as text, so the order of the parameters counts as well as their values.
    EXPECT_THAT(Json(events[1].parameters).Dump(),
                AllOf(StartsWith(R"({"waveLevel":7,"gameWon":false,"playerDamageMultiplier":15,)"),
                      HasSubstr(R"("selectedCharacter":"Phoenix","selectedWeapon":"",)"),
                      HasSubstr(R"("fireExpansionRadius":0.2,)"), HasSubstr(R"("fireDamage":2147483647,)"),
                      EndsWith(R"("damageReceived":12})")));
    EXPECT_THAT(game.warnings, IsEmpty());
}

TEST(OnlineScreens, TwoPlayersSeeEachOthersEndlessScores) {
    const BackEnd backEnd(BackEndKind::Server);
    const auto visit = [&](const char* player, int kills) {
        AppOptions options = backEnd.Options();
        // The folder decides who is playing: the second visit as "ada" finds the data of the first
        // and is the same player to the server.
        options.dataFolder /= player;
        Copy game(options);
        game.EndEndlessRun(kills);
        game.Enter("MainMenu");
        game.OpenBoard();
        return game.Table();
    };
    visit("ada", 40);
    // The two are initialised from left to right, so ben plays before ada returns. Her 3 kills
    // don't beat her 40, which leaves the board as ben saw it.
    const std::vector<Row> bens = visit("ben", 57), adas = visit("ada", 3);

    ASSERT_EQ(adas.size(), 11u);
    ASSERT_EQ(bens.size(), 11u);
    EXPECT_THAT(bens.back(), ElementsAre(Ne(adas.back()[0]), "1", "57", "16", "Scythe", "Orion"));
    EXPECT_THAT(adas.back(), ElementsAre(_, "2", "40", "16", "Scythe", "Orion"));
    // In both tables the player's own row equals the row of the same player in the top ten, and
    // the third place is vacant.
    for (const auto& table : {adas, bens}) {
        EXPECT_THAT(std::span(table).first(3), ElementsAre(bens.back(), adas.back(), Vacant(3)));
    }
}

TEST(OnlineScreens, AFailureOtherThanNoEntrySubmitsNoZero) {
    // This one answer passes for a new player and for a page, but not for an entry.
    const std::string answer = R"({"player": {"id": "1", "name": "A"}, "results": [], "token": ")";
    const FakeServer server(FakeServer::Manner::Answers, HttpReply(200, answer + std::string(64, 'a') + "\"}"));
    Copy game({.online = {server.Address()}});
    game.OpenBoard();
    // Ten vacant places without an own row, since the answer about the player's entry can't be
    // read as one.
    EXPECT_THAT(game.Table(), SizeIs(10));
    // A fourth request would be a zero submitted by mistake for a player who may well have a
    // score.
    EXPECT_EQ(server.RequestCount(), 3) << "the sign-in, the top ten and the player's own entry";
}

TEST(OnlineScreens, TheGamePlaysOnWhateverTheServerDoes) {
    using enum FakeServer::Manner;
    const FakeServer down(Down), silent(Silent), babbling(Answers, HttpReply(200, "<html>"));
    for (const std::string& address : {down.Address(), silent.Address(), babbling.Address(), {"http://example.org"}}) {
        SCOPED_TRACE(address);
        Copy game({.online = {address, std::chrono::milliseconds(50)}}, false);
        Shown("ConfirmButton").Require<Button>().Click();
        game.OpenBoard();
        // With no usable answer there are no rows at all, not even vacant ones.
        EXPECT_THAT(game.Table(), IsEmpty());
        game.Press(Control::KeyEscape);

        game.run().selectedCharacter = content::CharacterNamed("Orion");
        GameManager::Instance->StartGame();
        game.StepFrames(2);
        EXPECT_EQ(Scene::ActiveName(), "Game");
        const Text& result = game.EndEndlessRun(57);
        AwaitOnline(game);
        // Without an answer nobody knows whether this is a best, so the plain text stays.
        EXPECT_EQ(result.text, "57 Kills");
        EXPECT_THAT(game.warnings, Contains(StartsWith("Submitting the score failed")));
    }
}

TEST(OnlineScreens, TheEndPanelsScoreGetsThroughToABusyServer) {
    using enum Relay::Manner;
    const BackEnd backEnd(BackEndKind::Server);
    // Posts to a board meet a dropped connection, a busy server and another drop, so the score has
    // to be sent repeatedly to arrive.
    const Relay relay(backEnd.port, "POST /v1/boards/", {Drops, Busy, Drops});
    AppOptions options = backEnd.Options();
    // The game talks to the relay, while the last check asks the back end itself what it has
    // stored.
    options.online.serverAddress = relay.Address();
    Copy game(options);
    const Text& result = game.EndEndlessRun(57);
    AwaitOnline(game);
    EXPECT_EQ(result.text, "New High Score: 57 Kills");
    EXPECT_EQ(backEnd.Connect()->TopScores("Highscore", {}).results.at(0).score, 57);
}

TEST(OnlineScreens, ConsentIsAskedOnceAndCanBeReadOrDeclined) {
    Copy game({}, false);
    Shown("PrivacyButton").Require<Button>().Click();
    // Held by reference, so the later checks see addresses that are opened after this line.
    const std::vector<std::string>& opened = game.app.GetPlatform().openedAddresses;
    EXPECT_THAT(opened, IsEmpty()) << "the services are not up yet";

    // Nothing is selected after 0.9 seconds and the confirm button is after 1.1, so a key pressed
    // too early can't give consent.
    game.Step(0.9f);
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    game.Step(0.2f);
    EXPECT_EQ(EventSystem::Selected(), &Shown("ConfirmButton"));
    game.Click(CenterOf("PrivacyButton"));
    EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("file:///"), EndsWith("/data/privacy.html"))));
    EXPECT_TRUE(std::filesystem::exists(Platform::AssetFolder() / "data/privacy.html"));
    game.Press(Control::KeyEscape);
    game.Click(CenterOf("QuitButton"));
    EXPECT_TRUE(Platform::QuitRequested());
    // Neither Escape nor the wish to quit counts as consent: the title stays away and the save
    // stays without permission.
    EXPECT_FALSE(FindObject("StartScreen") || PersistentDataManager::Load().dataAnalysisPermissionGranted);

    game.Click(CenterOf("ConfirmButton"));
    // Loads the menu again, so the missing popup shows that the answer was saved and not just that
    // the popup was closed.
    game.Enter("MainMenu");
    EXPECT_TRUE(FindObject("StartScreen") && !FindObject("DataPolicyPopup"));
}

TEST(OnlineScreens, EachDeviceAloneGetsThroughBoth) {
    using Pressing = std::function<void(Copy&, Symbol)>;
    // Presses down until the button is selected, ten times at most, then submits. A name without
    // an object, such as "anywhere", ends the loop at once and leaves just the submit. The inner
    // lambda copies both controls because it outlives this call.
    const auto byKeys = [](Control down, Control submit) -> Pressing {
        return [=](Copy& game, Symbol button) {
            for (int i = 0; i < 10 && FindObject(button) && EventSystem::Selected() != FindObject(button); ++i) {
                game.Press(down);
            }
            game.Press(submit);
        };
    };
    // "anywhere" names no object, so the pointer then goes to a point near the corner.
    const auto place = [](Symbol button) { return FindObject(button) ? CenterOf(button) : Vec2{5.f, 5.f}; };
    const std::tuple<const char*, DeviceKind, Pressing> devices[] = {
        {"mouse", DeviceKind::Desktop, [&](Copy& game, Symbol button) { game.Click(place(button)); }},
        {"touch", DeviceKind::Android, [&](Copy& game, Symbol button) { game.Tap(place(button)); }},
        {"keyboard", DeviceKind::Desktop, byKeys(Control::KeyDown, Control::KeyEnter)},
        {"gamepad", DeviceKind::Desktop, byKeys(Control::PadDown, Control::PadA)},
    };
    // What is pressed, and the object that must exist afterwards. Each step starts on the screen
    // that the one before it opened.
    const std::pair<const char*, const char*> way[] = {{"ConfirmButton", "StartScreen"},
                                                       {"anywhere", "MainMenuButtons"},
                                                       {"Leaderboard", "LeaderboardScreen"},
                                                       {"Back", "MainMenuButtons"}};
    for (const auto& [name, device, press] : devices) {
        Copy game({.device = device}, false);
        game.Step(1.5f);
        for (const auto& [button, screen] : way) {
            press(game, button);
            game.Step(1.5f);
            ASSERT_TRUE(FindObject(screen)) << name << " on " << button;
            // The main menu's buttons must be gone while another screen is open. The std::string
            // makes this a comparison of text; two const char* would compare addresses.
            EXPECT_EQ(FindObject("MainMenuButtons") != nullptr, screen == std::string("MainMenuButtons"))
                << name << " on " << button;
        }
    }
}

}  // namespace
}  // namespace game
