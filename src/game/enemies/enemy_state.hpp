/// The pieces of an enemy's state machine.
#pragma once

#include <functional>

namespace game {

class Enemy;

/// A reused enemy enters its first state without leaving the one it died in, so `Enter` sets up all a state needs.
class EnemyState {
public:
    explicit EnemyState(Enemy& owner) : enemy(owner) {}
    EnemyState(const EnemyState&) = delete;
    EnemyState& operator=(const EnemyState&) = delete;
    virtual ~EnemyState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// Once in each physics step.
    virtual void Execute() = 0;

    /// For the looks: rises from 0 to 1 while an attack is being readied, and is 0 otherwise.
    virtual float WindUp() const { return 0.f; }

protected:
    Enemy& enemy;
};

struct EnemyTransition {
    EnemyState& NextState;
    /// Must have no side effects.
    std::function<bool()> Condition;
};

}  // namespace game
