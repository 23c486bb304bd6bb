/*
 * Runs the start-up and the two run reports as coroutines. Each goes through `Begin`, which starts
 * it on the one claimed manager, wrapped in `OnlineServices::Attempt` under a readable name.
 */
#include "game/flow/analytics_manager.hpp"

#include "engine/online/online.hpp"
#include "game/flow/end_run_parameters.hpp"
#include "game/flow/highscore.hpp"
#include "game/services/persistent_data.hpp"

namespace game {
namespace {

Routine StartServices() {
    co_await OnlineServices::Initialize("production");
    // Read after the wait, so consent saved while the services were still starting counts too.
    if (PersistentDataManager::Load().dataAnalysisPermissionGranted) Analytics::StartDataCollection();
}

Routine ReportStart() {
    Analytics::RecordEvent("startRun");
    co_await Analytics::Flush();
    co_await Leaderboards::GetScores(Highscore::board);
}

Routine ReportEnd() {
    Analytics::RecordEvent("endRun", EndRunParameters(GameSettings::Instance()));
    co_await Analytics::Flush();
    Log::Info("Recorded End Run Data");
}

}  // namespace

void AnalyticsManager::CreateStep() {
    // A manager that cannot claim the instance stops here and does not start the services again.
    if (!ClaimInstance(Instance, *this)) return;
    Host().SurviveSceneLoads();
    Begin("Starting the online services", StartServices());
}

void AnalyticsManager::RecordStartRunData() { Begin("Reporting the start of a run", ReportStart()); }

void AnalyticsManager::RecordEndRunData() {
    if (OnlineServices::IsInitialized()) Begin("Reporting the end of a run", ReportEnd());
}

void AnalyticsManager::Begin(std::string operation, Routine routine) {
    if (Instance) {
        Instance->StartRoutine(OnlineServices::Attempt(std::move(operation), std::move(routine)));
    } else {
        // There is no component to run the routine on, so a warning is all that happens.
        OnlineServices::Warn(operation, {OnlineFailure::NotInitialised, "there is no analytics manager"});
    }
}

}  // namespace game
