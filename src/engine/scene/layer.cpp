/*
 * Gives each layer name an index, the same one whenever the name comes again.
 */
#include "engine/scene/layer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

Layer::Layer(const char* name) {
    // "Default" has index 0, like a `Layer` made without a name.
    static std::vector<std::string> names{"Default"};

    index = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    // Only a new name can get here, so with 32 layers the existing ones can still be named.
    if (index == capacity) throw std::length_error(std::string("no room for the layer ") + name);
    if (index == std::ssize(names)) names.emplace_back(name);
}

}  // namespace engine
