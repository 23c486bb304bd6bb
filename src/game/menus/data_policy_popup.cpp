/*
 * Asks for consent to data collection unless the save already holds it. Confirming stores the
 * consent, starts the collection if the services are ready, and ends in `MakeWay`, which swaps the
 * popup for the objects it held back. `Prepare` takes the same way out when consent was given
 * earlier.
 */
#include "game/menus/data_policy_popup.hpp"

#include "engine/online/online.hpp"
#include "engine/os/platform.hpp"
#include "engine/ui/event_system.hpp"
#include "game/services/persistent_data.hpp"

namespace game {

void DataPolicyPopup::Prepare() {
    if (PersistentDataManager::Load().dataAnalysisPermissionGranted) {
        MakeWay();
    } else {
        StartRoutine(SelectConfirmButton());
    }
}

void DataPolicyPopup::ConfirmDataTracking() {
    // The save is loaded and written back whole, so its other fields keep their values.
    PersistentData save = PersistentDataManager::Load();
    save.dataAnalysisPermissionGranted = true;
    PersistentDataManager::Save(save);
    // Otherwise the start-up finds the stored consent when it gets that far.
    if (OnlineServices::IsInitialized()) Analytics::StartDataCollection();
    MakeWay();
}

void DataPolicyPopup::Quit() {
    Log::Info("Quit");
    Platform::Quit();
}

void DataPolicyPopup::OpenPrivacyPolicyLink() {
    if (OnlineServices::IsInitialized()) Platform::OpenAddress(Analytics::PrivacyPolicyAddress());
}

Routine DataPolicyPopup::SelectConfirmButton() {
    co_await Seconds(1.f);
    EventSystem::Select(&confirmButton->Host());
}

void DataPolicyPopup::MakeWay() {
    Host().SetActive(false);
    SetAllActive(gameObjectsToActivate, true);
}

}  // namespace game
