/// The last steps of a hit. Each adds one debuff, if the run's stats allow it at that moment.
#pragma once

#include "game/combat/hit_pipeline.hpp"

namespace game {

struct BleedingDebuff final : DebuffDealer {
    void ApplyDebuff(DebuffController& controller) override;
};

struct ChaosDebuff final : DebuffDealer {
    void ApplyDebuff(DebuffController& controller) override;
};

struct FireDebuff final : DebuffDealer {
    void ApplyDebuff(DebuffController& controller) override;
};

struct FreezeDebuff final : DebuffDealer {
    void ApplyDebuff(DebuffController& controller) override;
};

struct KnockBackDebuff final : DebuffDealer {
    void ApplyDebuff(DebuffController& controller) override;
};

struct StunDebuff final : DebuffDealer {
    void ApplyDebuff(DebuffController& controller) override;
};

}  // namespace game
