/// The definition of a weapon: its texts, its base numbers, and what it adds to a run that starts with it.
#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"
#include "game/services/weapon_type.hpp"

namespace game {

class Weapon : public Asset {
public:
    /// At the run reset, after the character's bonus.
    virtual void OnInit() {}
    virtual float ElectricDamageFactor() const { return 1.f; }
    virtual int ChaosDamageFactor() const { return 1; }
    virtual int BleedingDurationFactor() const { return 1; }

    std::string description;
    std::string title;
    std::string subtitle;
    Sprite icon;
    WeaponType weaponType = WeaponType::LASERSCHWERT;
    int baseDamage = 0;
    float baseRange = 0.f;
    /// Attacks a second.
    float baseAttackSpeed = 0.f;
    float baseKnockBackRange = 0.f;
    bool melee = false;
    float projectileSpeed = 0.f;
};

}  // namespace game
