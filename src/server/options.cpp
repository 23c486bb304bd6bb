/*
 * Turns the command line into `Options`, read as pairs of a name and a value, and throws
 * `std::invalid_argument` at the first thing wrong.
 */
#include "server/options.hpp"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace server {
namespace {

// The 16-bit target sets the range: "65536" overflows and is refused. So are "-1", an empty text,
// and "80x", where parsing stops before the end.
int ParsePort(const std::string& text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("The port is a number from 0 to 65535.");
    }
    return port;
}

// Zero is refused here because in `Options` it stands for no bound.
std::size_t ParseCount(const std::string& text) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count == 0) {
        throw std::invalid_argument("--per-address is a number of connections, at least 1.");
    }
    return count;
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string name = arguments[i];
        // A name at the very end gets an empty value, which is refused below like one given as
        // empty.
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (name != "--db" && name != "--port" && name != "--host" && name != "--per-address") {
            throw std::invalid_argument("There is no option " + name + ".");
        }
        if (value.empty()) throw std::invalid_argument(name + " needs a value.");

        // Absolute, because SQLite takes some names, such as ":memory:", for something other than a file.
        if (name == "--db") options.database = std::filesystem::absolute(value);
        if (name == "--port") options.port = ParsePort(value);
        if (name == "--host") options.host = value;
        if (name == "--per-address") options.perAddress = ParseCount(value);
    }
    // The port is still -1 when none was given, while 0 is a valid choice.
    if (options.database.empty() || options.port < 0) throw std::invalid_argument("Both --db and --port are needed.");
    return options;
}

}  // namespace server
