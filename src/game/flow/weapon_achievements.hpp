/// The seven achievements. Each unlocks one weapon by entering its name in the save file.
#pragma once

#include "game/run/achievement.hpp"
#include "game/run/weapon.hpp"

namespace game {

// The half that all weapon unlocks share: a subclass hands its weapon to the constructor and
// overrides `CheckConditions`.
class WeaponAchievement : public Achievement {
public:
    // Final, like `SaveAchievement`, so no subclass can make the two disagree about where an
    // unlock is kept.
    bool CheckIfAlreadyAchieved() const final;
    void SaveAchievement() final;

protected:
    explicit WeaponAchievement(WeaponType unlocks) : weapon(unlocks) {}

private:
    WeaponType weapon;
};

// Exactly 100000 blood damage is not enough; the total must be above it.
struct LaserschwertAchievement : WeaponAchievement {
    LaserschwertAchievement() : WeaponAchievement(WeaponType::LASERSCHWERT) {}
    bool CheckConditions() const override;
};

// The condition holds at any check, whether the run was won or lost.
struct ScytheAchievement : WeaponAchievement {
    ScytheAchievement() : WeaponAchievement(WeaponType::SCYTHE) {}
    bool CheckConditions() const override { return true; }
};

struct ShurikenAchievement : WeaponAchievement {
    ShurikenAchievement() : WeaponAchievement(WeaponType::SHURIKEN) {}
    bool CheckConditions() const override { return true; }
};

// Needs a won run whose maximum health is below 36 at the time of the check.
struct SpearAchievement : WeaponAchievement {
    SpearAchievement() : WeaponAchievement(WeaponType::SPEAR) {}
    bool CheckConditions() const override;
};

// A speed of exactly 160 is enough, and no win is needed.
struct RapierAchievement : WeaponAchievement {
    RapierAchievement() : WeaponAchievement(WeaponType::RAPIER) {}
    bool CheckConditions() const override;
};

// Looks at the save and not at the run, so the wins may be spread over many runs.
struct FaustGottesAchievement : WeaponAchievement {
    FaustGottesAchievement() : WeaponAchievement(WeaponType::FAUSTGOTTES) {}
    bool CheckConditions() const override;
};

struct FlameThrowerAchievement : WeaponAchievement {
    FlameThrowerAchievement() : WeaponAchievement(WeaponType::FLAMETHROWER) {}
    bool CheckConditions() const override;
};

/// The achievement that unlocks that weapon, still without texts or picture.
std::unique_ptr<Achievement> MakeAchievement(WeaponType weapon);

}  // namespace game
