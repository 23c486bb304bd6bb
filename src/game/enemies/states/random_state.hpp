/// Acts as one of several states, drawn anew at each entry. The same one may come twice in a row.
#pragma once

#include <memory>

#include "game/enemies/enemy.hpp"

namespace game {

class RandomState : public EnemyState {
public:
    RandomState(Enemy& owner, std::vector<std::unique_ptr<EnemyState>> choices)
        : EnemyState(owner), randomStates(std::move(choices)) {}

    void Enter() override {
        isInRandomState = true;
        randomState = randomStates[Random::Index(randomStates.size())].get();
        randomState->Enter();
    }
    void Exit() override {
        randomState->Exit();
        isInRandomState = false;
    }
    void Execute() override { randomState->Execute(); }
    float WindUp() const override { return randomState->WindUp(); }

    bool isInRandomState = false;

private:
    std::vector<std::unique_ptr<EnemyState>> randomStates;
    EnemyState* randomState = nullptr;
};

}  // namespace game
