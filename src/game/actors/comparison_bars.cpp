/*
 * Fills each bar with the selected weapon's share of the best value in `weapons`. The subclasses
 * supply the image and the figure to measure, and `Compare` does the rest.
 */
#include "game/actors/comparison_bars.hpp"

#include "game/run/game_settings.hpp"

namespace game {

Image* ComparisonBar::ImageOf(Symbol child) const {
    const Object* fill = Host().Child(child);
    return fill ? fill->Get<Image>() : nullptr;
}

void ComparisonBar::Compare(Image& image, float (*measure)(const Weapon&)) const {
    float best = 0.f;
    for (const Ref<Weapon>& weapon : weapons) best = std::max(best, measure(*weapon));

    const Weapon* selected = GameSettings::Instance().selectedWeapon;
    // A selected damage of 30 against a best of 40 fills 0.75. An empty list leaves `best` at 0,
    // which empties the bar instead of dividing by zero.
    image.SetFillAmount(selected && best > 0.f ? measure(*selected) / best : 0.f);
}

void AttackSpeedBar::ChangeFill() const {
    Compare(*attackSpeedFillImage, [](const Weapon& weapon) { return weapon.baseAttackSpeed; });
}

void DamageBar::ChangeFill() const {
    Compare(*damageFillImage, [](const Weapon& weapon) { return static_cast<float>(weapon.baseDamage); });
}

void RangeBar::ChangeFill() const {
    Compare(*rangeFillImage, [](const Weapon& weapon) { return weapon.baseRange; });
}

}  // namespace game
