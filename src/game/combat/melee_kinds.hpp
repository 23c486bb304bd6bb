/// The four melee weapons. Two of them lend the run a bonus for exactly as long as they are carried.
#pragma once

#include "game/combat/melee_weapon.hpp"
#include "game/run/run_stats.hpp"

namespace game {

/// A bonus that is only taken back from the run that received it: a reset in between has wiped it already.
class CarriedBonus {
public:
    using Adder = void (RunStats::*)(int);

    CarriedBonus(Adder statAdder, int size) : add(statAdder), amount(size) {}

    void Lend();
    void TakeBack();

private:
    Adder add;
    int amount;
    int lentAtReset = 0;
};

class Laserschwert final : public MeleeWeapon {
    void EnableStep() override { bonus.Lend(); }
    void Prepare() override;
    void DisableStep() override { bonus.TakeBack(); }
    void PlaySound() override;

    CarriedBonus bonus{&RunStats::addBleedingDamage, 20};
};

class Rapier final : public MeleeWeapon {
    void Prepare() override;
    void PlaySound() override;
};

class Scythe final : public MeleeWeapon {
    void Prepare() override;
    void PlaySound() override;
};

/// No weapon kind carries it at present.
class BullHelmet final : public MeleeWeapon {
    void EnableStep() override { bonus.Lend(); }
    void Prepare() override;
    void DisableStep() override { bonus.TakeBack(); }
    void PlaySound() override;

    CarriedBonus bonus{&RunStats::addKnockBackRange, 25};
};

}  // namespace game
