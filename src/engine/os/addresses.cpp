#include "engine/os/addresses.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace engine::Addresses {
namespace {

/// Empty for a text that is no address, so that nothing like "--option" ever reaches a program.
std::string SchemeOf(const std::string& address) {
    const size_t colon = address.find(':');
    if (colon == std::string::npos || !std::isalpha(static_cast<unsigned char>(address.front()))) return {};
    return address.substr(0, colon);
}

std::optional<pid_t> Spawn(std::vector<std::string> words, int output = STDOUT_FILENO) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

}  // namespace

bool HasHandler(const std::string& address) {
    const std::string scheme = SchemeOf(address);
    std::array<int, 2> ends{};
    if (scheme.empty() || pipe2(ends.data(), O_CLOEXEC) != 0) return false;
    const auto [readEnd, writeEnd] = ends;

    // The query prints the handler's name, or nothing.
    const auto query = Spawn({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, writeEnd);
    close(writeEnd);
    char first = '\n';
    const bool named = read(readEnd, &first, 1) == 1 && first != '\n';
    if (query) waitpid(*query, nullptr, 0);
    close(readEnd);
    return named;
}

bool Open(const std::string& address) {
    // An opener may live as long as the browser it started, so the finished ones are collected at the next call.
    static std::vector<pid_t> openers;
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    if (SchemeOf(address).empty()) return false;
    const auto opener = Spawn({"xdg-open", address});
    if (opener) openers.push_back(*opener);
    return opener.has_value();
}

}  // namespace engine::Addresses
