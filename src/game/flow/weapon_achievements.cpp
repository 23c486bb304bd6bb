/*
 * Decides when a weapon is earned and keeps the earned ones by name in the save. The base class
 * looks up and stores the unlock, while the subclasses supply only the condition, drawn from the
 * run's settings, the damage statistics or the save. Lookup and storage both use `WeaponTypeName`,
 * so changing a name there would make earlier unlocks go unrecognised.
 */
#include "game/flow/weapon_achievements.hpp"

#include "game/run/game_settings.hpp"
#include "game/run/statistics_collector.hpp"
#include "game/services/persistent_data.hpp"

namespace game {
namespace {

float Total(const DamageType& type) { return StatisticsCollector::FindStatistics(type).StatisticsValue; }

}  // namespace

bool WeaponAchievement::CheckIfAlreadyAchieved() const {
    return std::ranges::count(PersistentDataManager::Load().unlockedWeapons, WeaponTypeName(weapon)) > 0;
}

// Appends without looking for a duplicate, which leaves it to the caller to ask
// `CheckIfAlreadyAchieved` first.
void WeaponAchievement::SaveAchievement() {
    PersistentData save = PersistentDataManager::Load();
    save.unlockedWeapons.push_back(WeaponTypeName(weapon));
    PersistentDataManager::Save(save);
}

bool LaserschwertAchievement::CheckConditions() const { return Total(StatisticIdentifierCollection::Blood) > 100000.f; }

bool SpearAchievement::CheckConditions() const {
    const GameSettings& run = GameSettings::Instance();
    return run.gameWon && run.maxHealthPoints < 36;
}

bool RapierAchievement::CheckConditions() const { return GameSettings::Instance().movementSpeedPercentage >= 160; }

// A length of 3 is the first to pass, and the current winner counts once `RecordWin` has saved it.
bool FaustGottesAchievement::CheckConditions() const {
    return PersistentDataManager::Load().charactersWithWinOnHard.size() > 2;
}

/// The wave level has already risen when a wave's end is checked, so this holds from the end of the third.
bool FlameThrowerAchievement::CheckConditions() const {
    return GameSettings::Instance().waveLevel > 3 && Total(StatisticIdentifierCollection::Enemy) == 0.f;
}

std::unique_ptr<Achievement> MakeAchievement(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::LASERSCHWERT: return std::make_unique<LaserschwertAchievement>();
        case WeaponType::SCYTHE: return std::make_unique<ScytheAchievement>();
        case WeaponType::SHURIKEN: return std::make_unique<ShurikenAchievement>();
        case WeaponType::SPEAR: return std::make_unique<SpearAchievement>();
        case WeaponType::RAPIER: return std::make_unique<RapierAchievement>();
        case WeaponType::FAUSTGOTTES: return std::make_unique<FaustGottesAchievement>();
        case WeaponType::FLAMETHROWER: return std::make_unique<FlameThrowerAchievement>();
    }
    // The switch has no default, so a value outside these seven ends up here, and the caller gets
    // an exception instead of a null pointer.
    throw std::invalid_argument("No such weapon");
}

}  // namespace game
