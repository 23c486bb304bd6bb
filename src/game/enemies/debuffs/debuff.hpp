/// A timed effect on one enemy. An enemy carries one component of each kind that it can suffer, and its
/// `DebuffController` runs the active ones.
#pragma once

#include "game/prelude.hpp"

namespace engine {
class ParticleSystem;
}

namespace game {

class Enemy;

class Debuff : public Component {
public:
    /// Also for every further hit while it is active.
    virtual void Enter(Enemy& enemy);
    virtual void Exit(Enemy& enemy);
    /// Once a frame while it is active.
    virtual void Execute(Enemy& enemy) = 0;

    /// Seconds that it lasts after the last `Enter`.
    float debuffDuration = 0.f;
    /// Plays while it is active. May be empty.
    Ref<ParticleSystem> debuffVisual;
    /// Seconds since the last `Enter`.
    float DebuffTimer = 0.f;
};

}  // namespace game
