/*
 * Maps a player number to an adjective, an animal and a three-digit suffix by arithmetic alone, so
 * the same number gives the same name each time and nothing needs storing.
 */
#include "engine/online/player_names.hpp"

#include <array>
#include <numeric>

#include "engine/core/format.hpp"

namespace engine::online {
namespace {

constexpr std::array adjectives{"Amber",  "Bold",   "Brave", "Bright", "Calm",  "Clever", "Dusky", "Fierce",
                                "Gentle", "Golden", "Hardy", "Keen",   "Lucky", "Merry",  "Misty", "Nimble",
                                "Noble",  "Proud",  "Quiet", "Silver", "Stout", "Swift",  "Wild",  "Wise"};
constexpr std::array animals{"Badger", "Beetle", "Crane", "Cricket", "Falcon", "Ferret", "Finch", "Firefly",
                             "Fox",    "Hare",   "Heron", "Lark",    "Lynx",   "Marten", "Moth",  "Newt",
                             "Otter",  "Owl",    "Raven", "Robin",   "Stag",   "Stoat",  "Wolf",  "Wren"};
constexpr std::size_t lowestSuffix = 100;
constexpr std::size_t suffixCount = 900;
// 24 * 24 * 900 = 518,400 names, after which they repeat: player 518,401 is named like player 1.
constexpr std::size_t nameCount = adjectives.size() * animals.size() * suffixCount;

// Stepping by a number that shares no factor with the count visits every name once, and neighbours look unalike.
constexpr std::size_t stride = 320'387;
static_assert(std::gcd(stride, nameCount) == 1);

}  // namespace

std::string PlayerName(std::int64_t playerNumber) {
    // Reducing first keeps the product below 518,400 * 320,387, about 1.7e11, which fits in 64
    // bits. Player 1 gets 320,387: remainder 11 by 24 is "Keen", and the rest, 13,349, splits into
    // animal 5 and 556, hence "Keen Ferret 656".
    const std::size_t name = static_cast<std::size_t>(playerNumber) % nameCount * stride % nameCount;
    const std::size_t rest = name / adjectives.size();
    return Format("{} {} {}", adjectives[name % adjectives.size()], animals[rest % animals.size()],
                  lowestSuffix + rest / animals.size());
}

}  // namespace engine::online
