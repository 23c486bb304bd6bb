/// The real arena with practice dummies, for watching what the player's weapons do.
#pragma once

#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/enemy_health.hpp"
#include "support/game_fixture.hpp"

namespace support {

class Sparring : public Arena {
public:
    /// Knock-back is off, so that dummies stay where they are put.
    explicit Sparring(game::WeaponType weapon = game::WeaponType::SHURIKEN, ArenaSetup setup = {});

    /// A real enemy that neither walks nor bites and is all but immortal. `offset` is from the player's chest to its
    /// middle.
    engine::Object& AddDummy(engine::Vec2 offset);
    /// Runs until the weapon has struck once, then keeps it from striking again and lets that strike play out.
    void StrikeOnce(float thenWait = 1.f);

    /// Switches on the effect of a tier-4 item, without the stats that its card may carry.
    template <class Kind>
    void Collect() {
        run().collectedItems.emplace_back(engine::Resources::Add<Kind>(engine::Format("Gifts/{}", ++gifts)));
    }

    template <class Kind>
    static bool Suffers(const engine::Object& enemy) {
        return enemy.GetInChildren<game::DebuffController>()->ActiveDebuffOfType<Kind>();
    }
    static int HealthLost(const engine::Object& enemy);
    static int Dealt(const game::DamageType& type);

private:
    int gifts = 0;
};

}  // namespace support
