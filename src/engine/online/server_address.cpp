#include "engine/online/server_address.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

#include "engine/core/format.hpp"
#include "engine/online/online_error.hpp"

namespace engine::online {
namespace {

bool Skip(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

// Leaves the stop character in `text`; without one it takes everything.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

}  // namespace

ServerAddress ServerAddress::Parse(const std::string& address) {
    const auto require = [&](bool holds, std::string_view rule) {
        if (!holds) throw OnlineError(OnlineFailure::BadRequest, Format("the address {} {}", address, rule));
    };
    require(address.find_first_of("@?# \\") == std::string::npos, "may hold only a host, a port and a path");

    ServerAddress parsed;
    std::string_view rest = address;
    parsed.secure = Skip(rest, "https://");
    require(parsed.secure || Skip(rest, "http://"), "must begin with https://");

    const bool bracketed = Skip(rest, "[");
    // An IPv6 host holds colons itself, so within brackets just the closing one ends it.
    parsed.host = TakeUntil(rest, bracketed ? "]" : ":/");
    require(!parsed.host.empty() && (!bracketed || Skip(rest, "]")), "needs a host");
    require(parsed.secure || IsLoopback(parsed.host), "leaves this machine, so it must use https");

    parsed.port = parsed.secure ? 443 : 80;
    if (Skip(rest, ":")) {
        const std::string_view digits = TakeUntil(rest, "/");
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed.port);
        // `from_chars` stops quietly at the first character that is no digit, so "80a" is caught
        // by comparing the end. An empty port fails with an error code.
        const bool isNumber = error == std::errc() && end == digits.data() + digits.size();
        require(isNumber && parsed.port >= 1 && parsed.port <= 65535, "needs a port from 1 to 65535");
    }

    require(rest.empty() || rest.starts_with('/'), "has something else than a path after its host");
    while (rest.ends_with('/')) rest.remove_suffix(1);
    // Trailing slashes are gone by now, so a bare "/" ends up as an empty prefix.
    parsed.prefix = rest;
    return parsed;
}

}  // namespace engine::online
