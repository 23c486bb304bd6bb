/// What a hit does is a list of small steps: first the damage modifiers, then the debuff dealers. Every weapon and
/// projectile puts its own lists together, and the order of a list is the order of its effects.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "game/prelude.hpp"
#include "game/services/sound.hpp"

namespace game {

class DebuffController;

/// A melee weapon or a projectile, as the damage modifiers see it.
class DamageDealer {
public:
    virtual ~DamageDealer() = default;

    /// Particles shown where base damage lands. May be empty.
    virtual const Template& HitEffect() const = 0;
    virtual bool CanExplode() const = 0;
    virtual bool CanElectro() const = 0;
    virtual bool CanLight() const = 0;
    virtual bool CanChaos() const = 0;
};

template <class T>
class DamageModifier {
public:
    virtual ~DamageModifier() = default;
    virtual void ApplyDamage(Collider& other, T& damageDealer) = 0;
};

class DebuffDealer {
public:
    virtual ~DebuffDealer() = default;
    virtual void ApplyDebuff(DebuffController& controller) = 0;
};

template <class Interface>
class StepsOf {
public:
    template <class... Kinds>
    void Append() {
        (steps.push_back(std::make_unique<Kinds>()), ...);
    }

    auto begin() const { return steps.begin(); }
    auto end() const { return steps.end(); }

private:
    std::vector<std::unique_ptr<Interface>> steps;
};

/// Runs the dealers against the touched enemy's controller, if it has one, for as long as the enemy is active.
void DealDebuffs(const StepsOf<DebuffDealer>& dealers, Collider& other);

/// How strong a hit is against a plain one, in whole multiples. It only sizes the floating number.
float DamageFactor(int damage);

/// Plays the sound at `index` of a numbered family, and moves the index on.
void PlayInTurn(Sound first, int familySize, int& index);

}  // namespace game
