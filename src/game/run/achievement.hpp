/// Something to strive for that unlocks a weapon.
#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

class Achievement : public Asset {
public:
    virtual bool CheckConditions() const = 0;
    virtual bool CheckIfAlreadyAchieved() const = 0;
    virtual void SaveAchievement() = 0;

    /// Unlocks it if its condition holds and the save does not have it yet.
    void HandleAchievement();

    Sprite sprite;
    std::string title;
    std::string description;
};

}  // namespace game
