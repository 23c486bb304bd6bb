/// A burst that follows the player at every level-up.
#pragma once

#include "game/run/game_settings.hpp"

namespace game {

/// The run reset empties the level-up event, so this has to be enabled after the reset of its scene.
class LevelUpEffect final : public Component {
public:
    /// Keeps its object on the target, and leaves it where it is once the target has gone.
    class FollowTarget final : public Component {
    public:
        void FrameStep() override {
            if (!target) return;
            Host().SetPosition(target->Position());
            Host().GlideWith(target);
        }

        Ref<Object> target;
    };

    void HandleLevelUp() {
        Instantiate(levelUpParticles, Host().Position(), rotation).Add<FollowTarget>().target = Host();
    }

    void EnableStep() override { gameSettings->OnLevelUp.Subscribe(*this, &LevelUpEffect::HandleLevelUp); }
    void DisableStep() override { gameSettings->OnLevelUp.Unsubscribe(*this); }

    Ref<GameSettings> gameSettings;
    /// Has to remove itself.
    Template levelUpParticles;
    float rotation = 0.f;
};

}  // namespace game
