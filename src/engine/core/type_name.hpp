/// Class names for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name as written in the code, without its namespace: "EnemyBat".
std::string TypeName(const std::type_info& type);

}  // namespace engine
