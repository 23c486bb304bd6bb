/// The three bars that hold the selected weapon against the best of a list. Each class has one image in all: that of
/// the instance created last.
#pragma once

#include "engine/ui/image.hpp"
#include "game/run/weapon.hpp"

namespace game {

class ComparisonBar : public Component {
public:
    std::vector<Ref<Weapon>> weapons;

protected:
    Image* ImageOf(Symbol child) const;
    /// Empty when there is nothing to compare.
    void Compare(Image& image, float (*measure)(const Weapon&)) const;
};

class AttackSpeedBar : public ComparisonBar {
public:
    void CreateStep() override { attackSpeedFillImage = ImageOf("AttackSpeedFill"); }
    void ChangeFill() const;

private:
    static inline Ref<Image> attackSpeedFillImage;
};

class DamageBar : public ComparisonBar {
public:
    void CreateStep() override { damageFillImage = ImageOf("DamageFill"); }
    void ChangeFill() const;

private:
    static inline Ref<Image> damageFillImage;
};

class RangeBar : public ComparisonBar {
public:
    void CreateStep() override { rangeFillImage = ImageOf("RangeFill"); }
    void ChangeFill() const;

private:
    static inline Ref<Image> rangeFillImage;
};

}  // namespace game
