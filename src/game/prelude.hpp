/// The part of the engine that every rule of the game speaks in.
#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"

namespace game {
using namespace engine;
}
