/*
 * Builds the result screen afresh whenever it is enabled: the outcome, the achievements unlocked
 * in the run, and the buttons that lead on. `EndGameText` shows the plain result at once and
 * starts `CheckHighscore`, which may replace it later with a record. Each button calls a step of
 * the `GameManager`, which sets the time running again and raises the event for the next scene.
 */
#include "game/menus/end_game_panel.hpp"

#include "engine/online/online.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/highscore.hpp"
#include "game/menus/achievements.hpp"
#include "game/menus/parts.hpp"
#include "game/run/game_settings.hpp"

namespace game {
namespace {

bool IsEndless() { return Scene::ActiveName() == "EndlessGame"; }
// Decides both whether the ranked button is offered and whether a score is submitted, so the two
// stay in agreement.
bool IsHard() { return GameSettings::Instance().enemyHealthMultiplier == 25; }

Json ScoreMetadata(const GameSettings& run) {
    Json::Members metadata{{Highscore::levelKey, std::to_string(run.waveLevel)}};
    // A missing weapon or character leaves its key out, so whoever reads the board cannot count on
    // finding all three.
    if (run.selectedWeapon) metadata.emplace_back(Highscore::weaponKey, run.selectedWeapon->title);
    if (run.selectedCharacter) metadata.emplace_back(Highscore::characterKey, run.selectedCharacter->characterName);
    return metadata;
}

}  // namespace

void EndGamePanel::EnableStep() {
    const GameSettings& run = GameSettings::Instance();
    ClearVignette();
    // Removes the entries of an earlier showing, which would otherwise stay above the new ones.
    ClearChildren(Host());

    EndGameText(FirstIn<Text>(Instantiate(endGameTextTemplate, Host())));
    for (const Ref<Achievement>& achievement : run.unlockedAchievements) {
        FillAchievementEntry(AddEntry(achievementTemplate), achievement->sprite, achievement->title,
                             achievement->description);
    }

    // `last` ends up as the button to select: the ranked one if it is offered, otherwise this one.
    Object* last = &AddButton("MainMenuButton", "Main Menu", &GameManager::GoToMainMenu);
    if (!IsEndless() && run.gameWon && IsHard()) {
        last = &AddButton("StartRankedButton", "Start Ranked", &GameManager::GoToEndlessGame);
        FirstIn<Text>(*last).color = highscoreColor;
    }
    StartRoutine(SelectMainMenuButton(last));
}

void EndGamePanel::EndGameText(Text& resultText) {
    StartRoutine(OnlineServices::Attempt("Submitting the score", CheckHighscore(resultText)));
    const GameSettings& run = GameSettings::Instance();
    if (IsEndless()) {
        resultText.text = Format("{} Kills", run.killCount);
        resultText.color = normalColor;
    } else {
        resultText.text = run.gameWon ? "Valmora defended" : "Valmora lost";
        resultText.color = run.gameWon ? wonColor : lostColor;
    }
    TweenScale(resultText.Host(), Vec2::All(1.1f), 1.f)
        .WithEase(Ease::InOutSine)
        .Repeating(Tween::Repeat::Yoyo)
        .InRealTime()
        .Play(resultText);
}

// Takes a `Ref` and tests it before writing, because the text may be gone by the time the board
// has answered.
Routine EndGamePanel::CheckHighscore(Ref<Text> resultText) {
    if (!IsEndless() || !IsHard()) co_return;

    // Kept, because the run may have been reset by the time the answer comes.
    const int kills = GameSettings::Instance().killCount;
    co_await Leaderboards::AddPlayerScore(Highscore::board, kills, ScoreMetadata(GameSettings::Instance()));
    try {
        const LeaderboardEntry best = co_await Leaderboards::GetPlayerScore(Highscore::board);
        // An equal score still counts as a record: with 300 kills, a best of 300 goes on to the
        // new text, and 301 leaves the plain result standing.
        if (best.score > kills) co_return;
    } catch (const LeaderboardError& error) {
        // Having no entry means there is nothing to beat, so the kills count as a record; any
        // other failure is thrown on.
        if (error.failure != OnlineFailure::NoEntry) throw;
    }

    if (!resultText) co_return;
    resultText->text = Format("New High Score: {} Kills", kills);
    resultText->color = highscoreColor;
}

Routine EndGamePanel::SelectMainMenuButton(Ref<Object> button) {
    // Measured in real time, because `EndGame` has set the time scale to zero.
    co_await RealSeconds(0.5f);
    EventSystem::Select(button);
}

/// The red rim of low health would otherwise stay around the result.
void EndGamePanel::ClearVignette() {
    const Object* postprocessing = FindObject("Postprocessing");
    if (!postprocessing) return Log::Warning("Global Volume 'Postprocessing' not found!");

    postProcessingVolume = postprocessing->Get<Volume>();
    if (!postProcessingVolume || !postProcessingVolume->vignette) return;
    vignette = *postProcessingVolume->vignette;
    vignette->intensity = 0.f;
}

Object& EndGamePanel::AddEntry(const Template& source) {
    Object& entry = Instantiate(source, Host());
    entry.SetLocalScale(Vec2::All(0.6f));
    return entry;
}

Object& EndGamePanel::AddButton(Symbol name, const std::string& label, void (GameManager::*step)()) {
    // The button may sit below the root of the entry, so the name, the label and the returned
    // object all belong to the button's own host.
    Button& button = FirstIn<Button>(AddEntry(customButtonTemplate));
    button.onClick.Subscribe(*GameManager::Instance, step);
    button.Host().SetName(name);
    FirstIn<Text>(button.Host()).text = label;
    return button.Host();
}

}  // namespace game
