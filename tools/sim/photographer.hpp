/// Saves one picture of each screen and wave, once it has settled.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace sim {

class Photographer {
public:
    explicit Photographer(std::filesystem::path folder);

    /// After each drawn frame.
    void Look();

private:
    std::filesystem::path folder;
    std::set<std::string> taken;
    std::string screen;
    std::map<std::string, double> secondsShown;
};

}  // namespace sim
