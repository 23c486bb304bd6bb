// The one file that sees the build option, so that changing the option compiles nothing else again.
#include "engine/online/online_settings.hpp"

namespace engine {

std::string BuiltInServerAddress() { return VALMORA_SERVICE_URL; }

}  // namespace engine
