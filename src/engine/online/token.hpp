/// The secret that stands for an anonymous player: 256 random bits as hexadecimal digits. Never log one.
#pragma once

#include <string>
#include <string_view>

namespace engine::online {

std::string MakeToken();
bool LooksLikeToken(std::string_view text);

/// SHA-256 as hexadecimal digits. A token is too random to guess, so it needs neither salt nor a slow hash.
std::string HashOf(std::string_view text);

}  // namespace engine::online
