/// Which back end the online services use.
#pragma once

#include <chrono>
#include <string>

namespace engine {

struct OnlineSettings {
    /// Of a `valmora-server`. Empty: the store in the data folder.
    std::string serverAddress;
    /// For one exchange with the server.
    std::chrono::milliseconds timeout{8000};
};

/// The address that the build option VALMORA_SERVICE_URL gave, or nothing.
std::string BuiltInServerAddress();

}  // namespace engine
