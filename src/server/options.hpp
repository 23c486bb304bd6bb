/// The server's command line.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace server {

inline constexpr const char* usage =
    "Usage: valmora-server --db FILE --port N [--host ADDRESS] [--per-address CONNECTIONS]";

struct Options {
    /// Throws `std::invalid_argument` with what is wrong.
    static Options Parse(std::span<char* const> arguments);

    std::filesystem::path database;
    /// 0 takes any free one.
    int port = -1;
    std::string host = "127.0.0.1";
    /// Connections held at once from one address; 0 for no bound.
    std::size_t perAddress = 0;
};

}  // namespace server
