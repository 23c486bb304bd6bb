/// The seven weapon definitions, which differ in the bonus that they bring to a run.
#pragma once

#include "game/run/weapon.hpp"

namespace game {

class LaserschwertWeapon : public Weapon {
public:
    void OnInit() override;
    int BleedingDurationFactor() const override { return 2; }
};

class ScytheWeapon : public Weapon {
public:
    void OnInit() override;
    int ChaosDamageFactor() const override { return 2; }
};

class ShurikenWeapon : public Weapon {
public:
    void OnInit() override;
};

class SpearWeapon : public Weapon {
public:
    void OnInit() override;
};

class RapierWeapon : public Weapon {
public:
    void OnInit() override;
};

class FaustGottesWeapon : public Weapon {
public:
    void OnInit() override;
    float ElectricDamageFactor() const override { return 1.f; }
};

class FlamethrowerWeapon : public Weapon {
public:
    void OnInit() override;
};

}  // namespace game
