/// Holds a scene's achievements and checks them at the end of each wave and of the run. It comes after the
/// `GameManager`, whose own end handler has by then recorded the winner.
#pragma once

#include "game/run/achievement.hpp"

namespace game {

class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager> Instance;

    void checkAchievements();

    std::vector<Ref<Achievement>> achievements;

private:
    void CreateStep() override;
};

}  // namespace game
