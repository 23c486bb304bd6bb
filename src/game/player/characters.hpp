/// The three playable characters and their perks. They are assets, so their fields outlive scenes and runs.
#pragma once

#include "game/run/character_type.hpp"

namespace game {

/// For a moment after every dash each hit is critical, with four times the critical bonus.
class Vessamine final : public CharacterType {
public:
    static constexpr float buffSeconds = 1.5f;

    void OnDash() override;
    void OnDashUpdate() override;
    /// The item choice has to show, and to change, the real values.
    void OnWavePause() override { EndBuff(); }
    void OnRunEnd() override { EndBuff(); }

private:
    void EndBuff();

    // What the run held before the buff.
    int criticalDamagePercentage = 0;
    int criticalHitChance = 0;
    int savedAtReset = 0;

    bool dashBuffActive = false;
    float dashBuffTimer = 0.f;
};

/// Strong in tall grass and weak outside it.
class Orion final : public CharacterType {
public:
    void OnPositionCheck(const Object& player) override;
    float CharacterDamageMultiplier() const override { return damageMultiplier; }

private:
    float damageMultiplier = 1.f;
};

/// Trades experience for luck.
class Phoenix final : public CharacterType {
public:
    void OnInit() override;
};

}  // namespace game
