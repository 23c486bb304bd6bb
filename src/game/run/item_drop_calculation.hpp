/// The odds of the first three tiers, which shift upwards with the wave and with luck.
#pragma once

namespace game {

class ItemDropCalculation {
public:
    // Weights rather than percentages: they sum to more than 100 once the first has sunk to 0.
    static float Tier1Chance();
    static float Tier2Chance();
    static float Tier3Chance();

    /// Draws 1, 2 or 3.
    static int CalculateTier();
};

}  // namespace game
