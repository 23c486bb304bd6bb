/// The kinds of damage. Each hit names one, which colours its number and picks its statistic.
#pragma once

#include <string_view>

#include "engine/core/color.hpp"

namespace game {

/// Compared by identity.
class StatisticsIdentifier {
public:
    StatisticsIdentifier(const StatisticsIdentifier&) = delete;

    std::string_view Name() const { return name; }

protected:
    explicit constexpr StatisticsIdentifier(std::string_view label) : name(label) {}

private:
    std::string_view name;
};

class DamageType : public StatisticsIdentifier {
public:
    constexpr DamageType(engine::Color numberColor, std::string_view label)
        : StatisticsIdentifier(label), color(numberColor) {}

    const engine::Color color;
};

struct StatisticIdentifierCollection {
    static constexpr DamageType Base{{1.f, 1.f, 1.f}, "Base damage"};
    static constexpr DamageType Explosion{{0.5f, 0.5f, 0.5f}, "Explosion damage"};
    static constexpr DamageType Electric{{0.f, 1.f, 1.f}, "Electric damage"};
    static constexpr DamageType Blood{engine::Color::Hex(0x8a0303), "Blood damage"};
    static constexpr DamageType Light{engine::Color::Hex(0xffeb04), "Light damage"};
    static constexpr DamageType Fire{{0.f, 1.f, 0.f}, "Fire damage"};
    static constexpr DamageType Chaos{{0.f, 0.f, 0.f}, "Chaos damage"};
    static constexpr DamageType Thorn{{0.467f, 0.765f, 0.631f}, "Thorn damage"};
    /// What the player takes; the others are what the player deals.
    static constexpr DamageType Enemy{{1.f, 0.f, 0.f}, "Damage received"};
};

}  // namespace game
