/// Numbers as text, the same in every locale.
#pragma once

#include <fmt/core.h>

#include <string>

namespace engine {

/// Fills the `{}` of a pattern. Pass floats meant for the player through `NumberText` first.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// At most seven significant digits, and no point for whole values: "10", "0.8", "Infinity".
std::string NumberText(float value);
/// The same with fifteen digits.
std::string NumberText(double value);

/// At most two decimals, without trailing zeros: "7.5", "0.13".
std::string ShortNumberText(float value);

/// A whole number with thousands separators: "12,346".
std::string GroupedNumberText(float value);

}  // namespace engine
