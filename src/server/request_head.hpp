/// What the server can tell from the first bytes of a request, before a worker is spent on it: whether all of it has
/// come, and whether it is to be refused whatever it says.
#pragma once

#include <string_view>

#include "server/api.hpp"

namespace server {

/// Of the first line and the headers together.
inline constexpr std::size_t mostHeadBytes = 8192;

struct Examination {
    enum class Verdict { Incomplete, Complete, Refused };

    Verdict verdict = Verdict::Incomplete;
    Answer refusal;
    /// Of the head and the body together, once both are complete.
    std::size_t length = 0;
    /// The client waits to hear that its body is welcome.
    bool expectsContinue = false;
};

/// Only a plain `Content-Length` of digits is taken, and only one, so that no proxy in front can read another length.
Examination Examine(std::string_view received);

/// An answer as it goes over the wire, with the connection closed after it.
std::string WireForm(const Answer& answer);

}  // namespace server
