/// The ring around the player's level, which fills on the way to the next one.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/prelude.hpp"

namespace game {

class LevelDonut : public Component {
public:
    void UpdateUI();
    /// Only moves the display, on a curve of its own; the next frame shows the run again.
    void AddXP(float amount);

    Ref<Image> progressRing;
    Ref<Text> levelText;

private:
    /// Late, so that a level shows in the frame in which it is gained.
    void LateStep() override;

    int currentLevel = 0;
    float currentXP = 0.f;
    float xpToNextLevel = 100.f;
};

}  // namespace game
