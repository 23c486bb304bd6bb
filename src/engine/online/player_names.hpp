/// Readable names for players who never type one.
#pragma once

#include <cstdint>
#include <string>

namespace engine::online {

/// Such as "Quiet Heron 417". The first half million numbers all get different names.
std::string PlayerName(std::int64_t playerNumber);

}  // namespace engine::online
