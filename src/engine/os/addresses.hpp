/// Hands addresses to the desktop. An address is always one argument of a program and never passes through a shell.
#pragma once

#include <string>

namespace engine::Addresses {

/// Whether a program is registered for the address's scheme.
bool HasHandler(const std::string& address);

/// Starts that program without waiting for it. False when it cannot be asked, or the text has no scheme.
bool Open(const std::string& address);

}  // namespace engine::Addresses
