/*
 * Makes one weapon asset of the fitting class for each row of weapons.json, and then lets callers
 * find it by type or take the whole list. The count check at the end of loading is what lets
 * `WeaponOf` search without a case for a missing weapon.
 */
#include "content/data/weapons.hpp"

#include "content/data/data_file.hpp"
#include "game/run/weapon_kinds.hpp"

namespace content {
namespace {

Weapon& AddWeapon(WeaponType type) {
    // With no default, a compiler can warn of a type left out. The flamethrower breaks out to the
    // last return, so that every path returns a weapon.
    switch (type) {
        case WeaponType::LASERSCHWERT: return Resources::Add<LaserschwertWeapon>("Weapons/Laserschwert");
        case WeaponType::SCYTHE: return Resources::Add<ScytheWeapon>("Weapons/Scythe");
        case WeaponType::SHURIKEN: return Resources::Add<ShurikenWeapon>("Weapons/Shuriken");
        case WeaponType::SPEAR: return Resources::Add<SpearWeapon>("Weapons/Spear");
        case WeaponType::RAPIER: return Resources::Add<RapierWeapon>("Weapons/Rapier");
        case WeaponType::FAUSTGOTTES: return Resources::Add<FaustGottesWeapon>("Weapons/FaustGottes");
        case WeaponType::FLAMETHROWER: break;
    }
    return Resources::Add<FlamethrowerWeapon>("Weapons/Flamethrower");
}

void ReadWeapon(JsonReader& row) {
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // fields below would never reach the stored weapon.
    Weapon& weapon = row.Lookup("type", [](const std::string& name) -> Weapon& {
        Weapon& added = AddWeapon(WeaponTypeNamed(name));
        added.weaponType = WeaponTypeNamed(name);
        return added;
    });
    weapon.title = row.String("title");
    weapon.subtitle = row.String("subtitle");
    weapon.description = row.String("description");
    weapon.icon = row.Lookup("icon", Sprites::Get);
    weapon.baseDamage = row.Int("baseDamage", 1, 1000);
    weapon.baseRange = row.Float("baseRange", 1.f, 30.f);
    weapon.baseAttackSpeed = row.Float("baseAttackSpeed", 0.1f, 20.f);
    weapon.melee = row.Bool("melee", false);
    // Only the field for its own way of fighting is read; the other keeps its default, even if the
    // row has it.
    if (weapon.melee) {
        weapon.baseKnockBackRange = row.Float("baseKnockBackRange", 0.f, 10.f);
    } else {
        weapon.projectileSpeed = row.Float("projectileSpeed", 1.f, 60.f);
    }
}

}  // namespace

void LoadWeapons() {
    ReadDataFile("weapons.json", [](JsonReader& file) {
        file.Each("weapons", ReadWeapon);
        if (AllWeapons().size() != weaponTypeCount) file.Fail("weapons", "every type needs a weapon");
    });
}

std::vector<Weapon*> AllWeapons() { return Resources::LoadAll<Weapon>("Weapons"); }

// Needs `LoadWeapons` to have run. The first star is for the iterator and the second for the
// pointer it yields, so the reference is to the stored weapon and outlives the local list.
Weapon& WeaponOf(WeaponType type) {
    const std::vector<Weapon*> weapons = AllWeapons();
    return **std::ranges::find(weapons, type, &Weapon::weaponType);
}

}  // namespace content
