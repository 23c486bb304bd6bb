/*
 * Weighs three item tiers by wave and luck, then draws one of them in proportion to the weights.
 */
#include "game/run/item_drop_calculation.hpp"

#include "game/run/game_settings.hpp"

namespace game {
namespace {

float Wave() { return static_cast<float>(GameSettings::Instance().waveLevel); }
float Luck() { return static_cast<float>(GameSettings::Instance().luckPercentage); }

/// What tiers 2 and 3 each gain from tier 1 after the sixth wave.
float LateBonus() { return 2.5f * std::max(Wave() - 6.f, 0.f); }

}  // namespace

float ItemDropCalculation::Tier1Chance() {
    // Whatever the other two tiers gain is taken off here. Wave 10 without luck gives weights of
    // 50, 40 and 10.
    return std::max(100.f - 3.f * Wave() - 2.f * Luck() - 2.f * LateBonus(), 0.f);
}

float ItemDropCalculation::Tier2Chance() { return 3.f * Wave() + Luck() + LateBonus(); }

float ItemDropCalculation::Tier3Chance() { return LateBonus() + Luck(); }

int ItemDropCalculation::CalculateTier() {
    const float sum = Tier1Chance() + Tier2Chance() + Tier3Chance();
    const float draw = Random::Value();
    // With those weights, a draw above 0.9 yields tier 3 and one below 0.5 tier 1.
    if (draw > 1.f - Tier3Chance() / sum) return 3;
    return draw < Tier1Chance() / sum ? 1 : 2;
}

}  // namespace game
