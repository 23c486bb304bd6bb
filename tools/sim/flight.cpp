/*
 * Starts the game, lets a pilot play it frame by frame and gathers the figures of the run in a
 * Report. Fly sets up the folder, the app and the first scene, and Play runs the loop until the
 * pilot is done, the time is up or an error is logged. In each turn the pilot acts, one frame is
 * timed, and then the checks and notes read the state it left. Errors are counted for the whole
 * process, so both functions compare with the count at their start.
 */
#include "sim/flight.hpp"

#include <chrono>
#include <thread>

#include "content/content.hpp"
#include "engine/app/app.hpp"
#include "engine/online/online_system.hpp"
#include "engine/os/temporary_folder.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/render_system.hpp"
#include "game/flow/achievement_manager.hpp"
#include "game/menus/main_menu/start_screen_key_press.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/persistent_data.hpp"
#include "sim/inspector.hpp"
#include "sim/monkey.hpp"
#include "sim/photographer.hpp"
#include "sim/player.hpp"
#include "sim/screens.hpp"
#include "sim/stress.hpp"

namespace sim {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Without a data folder of its own the run gets the spare one, which must outlive the app. A
// window size is set only for a run that renders.
AppOptions AppOptionsFor(const Options& options, const std::filesystem::path& spareFolder) {
    AppOptions app{.seed = options.seed,
                   .dataFolder = options.data.empty() ? spareFolder : options.data,
                   .online = {options.server}};
    if (options.device == DeviceChoice::Touch) app.device = DeviceKind::Android;
    if (options.render) {
        app.window = WindowMode::Offscreen;
        app.width = options.render->width;
        app.height = options.render->height;
    }
    return app;
}

// Replaces the saved list with one name for each weapon type. It goes through the save, so the app
// with its data folder has to exist first.
void UnlockAllWeapons() {
    PersistentData save = PersistentDataManager::Load();
    save.unlockedWeapons.clear();
    for (int type = 0; type < weaponTypeCount; ++type) save.unlockedWeapons.push_back(WeaponTypeName(WeaponType(type)));
    PersistentDataManager::Save(save);
}

std::unique_ptr<Pilot> PilotFor(const Options& options) {
    if (options.pilot == PilotKind::Monkey) return std::make_unique<Monkey>(options);
    return std::make_unique<Player>(options);
}

/// Runs one frame and measures it. The pilot's own thinking is no part of the figure.
void TimeFrame(App& app, float seconds, Report& report) {
    const Clock::time_point start = Clock::now();
    app.Frame(seconds);
    if (const RenderSystem* picture = RenderSystem::Current()) {
        // Finishing the picture lies within the measured time, so the figure covers drawing as
        // well as the game's own work.
        picture->Finish();
        report.drawCalls = std::max(report.drawCalls, picture->DrawCalls());
    }
    report.frameMs.Add(SecondsSince(start) * 1000.0);
    report.peakObjects = std::max(report.peakObjects, static_cast<int>(Loop::ObjectCount()));
}

/// Notes the achievements whose conditions hold, whether or not the save has them already.
void NoteEarned(Report& report) {
    if (!AchievementManager::Instance) return;
    for (const Ref<Achievement>& achievement : AchievementManager::Instance->achievements) {
        // Conditions may hold at several checks, so a title is added only if it is not yet in the
        // list.
        if (achievement->CheckConditions() && std::ranges::count(report.earned, achievement->title) == 0)
            report.earned.push_back(achievement->title);
    }
}

void NoteProgress(Report& report) {
    const std::string& scene = Scene::ActiveName();
    // The menu is skipped so that the figures of the last run stay in the report.
    if (scene == "MainMenu") return;

    const GameSettings& run = GameSettings::Instance();
    // The game checks the achievements at each wave's end, which is where the wave level rises.
    if (run.waveLevel != report.wave) NoteEarned(report);
    // Must follow the comparison above, which tells a new wave by the level noted in the frame
    // before.
    report.wave = run.waveLevel;
    report.level = run.level;
    report.kills = run.killCount;
    report.gameSeconds += Time::Delta();
    if (run.gameWon) report.outcome = "won";
    if (scene == "EndlessGame") report.endlessSeconds += Time::Delta();
    if (scene == "Boss") {
        report.bossSeconds += Time::Delta();
        // Zero means not yet noted, so this keeps the level at which the boss fight began, not the
        // one at its end.
        if (report.bossLevel == 0) report.bossLevel = run.level;
    }
}

/// Once each `sample` seconds of play, the first when play begins.
void NoteMemory(const Options& options, Report& report) {
    if (options.sample == 0) return;
    // The number of samples taken serves as the clock: with a sample of 60 they fall due at 0, 60
    // and 120 s. After a long gap the late ones follow one a frame.
    const double due = static_cast<double>(options.sample) * static_cast<double>(report.samples.size());
    if (!Time::HasReachedReal(due)) return;
    report.samples.push_back(
        {.seconds = Time::PreciseRealNow(), .rssMb = RssMb(), .objects = static_cast<int>(Loop::ObjectCount())});
}

/// A server answers in its own time, and the run waits for it as a player who stays with the end panel would.
void AwaitServer(const Options& options, App& app) {
    if (options.server.empty()) return;
    const Clock::time_point end = Clock::now() + std::chrono::minutes(1);
    const std::chrono::duration<float> frame(1.f / static_cast<float>(options.fps));
    // Gives up after a minute of real time, so a server that does not answer cannot hold the run
    // forever. The sleep keeps the frames from racing ahead of the server.
    while (!OnlineSystem::Get().IsIdle() && Clock::now() < end) {
        app.Frame(frame.count());
        std::this_thread::sleep_for(frame);
    }
}

void Play(const Options& options, App& app, Report& report) {
    const std::unique_ptr<Pilot> pilot = PilotFor(options);
    Inspector inspector;
    std::optional<Photographer> photographer;
    if (!options.shots.empty()) photographer.emplace(options.shots);

    const int formerErrors = Log::ErrorCount();
    // Compares with the count at the start, so errors logged earlier in the process do not end
    // this run.
    while (!pilot->IsDone() && !Time::HasReachedReal(options.seconds) && Log::ErrorCount() == formerErrors) {
        if (options.stress) Stress::Sustain();
        // Comes before the frame, so that the frame already works with the pilot's input.
        pilot->Act();
        TimeFrame(app, 1.f / static_cast<float>(options.fps), report);

        inspector.Inspect();
        NoteProgress(report);
        NoteMemory(options, report);
        if (photographer) photographer->Look();
        // Logging this as an error also ends the loop, by way of its condition.
        if (pilot->IsStuck()) Log::Error("Dead end: the pilot finds no way on from " + ScreenName());
    }

    if (Log::ErrorCount() != formerErrors)
        Log::Info(Format("Stopped after {:.2f} s on {}", Time::RealNow(), ScreenName()));
    if (pilot->IsDone()) report.endedIn = Scene::ActiveName();
    // Once more, because a run can end between two changes of the wave level, where the loop does
    // not check.
    NoteEarned(report);
    // Only a pilot that is done can have lost. When the time runs out or an error stops the run,
    // the outcome stays as it was.
    if (pilot->IsDone() && report.outcome != "won") report.outcome = "lost";
    // Taken before the wait for the server, whose number of frames depends on real time and would
    // otherwise make equal runs differ.
    report.stateHash = inspector.StateHash();
    AwaitServer(options, app);
}

}  // namespace

Report Fly(const Options& options) {
    const Clock::time_point start = Clock::now();
    const int formerErrors = Log::ErrorCount();
    Report report;
    {
        // Declared before the app, so it is destroyed after it and the folder is there for as long
        // as the app runs.
        const TemporaryFolder spareFolder;
        App app(AppOptionsFor(options, spareFolder.Path()));
        content::Load();
        StartScreenKeyPress::showStartMessage = true;  // As in a new process.
        // Only in the spare folder. A save that the caller supplied keeps its own weapons.
        if (options.data.empty()) UnlockAllWeapons();

        options.stress ? Stress::Begin(options) : Scene::Load("MainMenu");
        // Brings the scene in before the loop, so the pilot's first act already finds it.
        app.LoadPendingScene();
        report.renderer = Graphics::RendererName();
        Play(options, app, report);
    }
    // Read after the block has closed, so errors logged while the app shuts down count too.
    report.errors = Log::ErrorCount() - formerErrors;
    report.wallSeconds = SecondsSince(start);
    report.peakRssMb = PeakRssMb();
    return report;
}

}  // namespace sim
