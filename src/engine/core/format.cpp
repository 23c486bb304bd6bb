/*
 * Builds number texts on fmt, whose default formatting ignores the locale, and handles what is not
 * finite separately.
 */
#include "engine/core/format.hpp"

#include <cmath>

namespace engine {
namespace {

std::string Significant(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0 ? "Infinity" : "-Infinity";
    // Zero is caught first so that negative zero has no sign. Large values get an exponent:
    // 12345678 with seven digits is "1.234568E+07".
    return value == 0.0 ? "0" : Format("{:.{}G}", value, digits);
}

}  // namespace

std::string NumberText(float value) { return Significant(value, 7); }
std::string NumberText(double value) { return Significant(value, 15); }

std::string ShortNumberText(float value) { return NumberText(std::round(value * 100.0) / 100.0); }

std::string GroupedNumberText(float value) {
    if (!std::isfinite(value)) return NumberText(value);
    const float whole = std::round(value);
    std::string digits = Format("{:.0f}", std::abs(whole));
    // Works from the right: "1234567", "1234,567", "1,234,567".
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
    // Tests the rounded value, so -0.4 gives "0".
    return whole < 0.f ? '-' + digits : digits;
}

}  // namespace engine
