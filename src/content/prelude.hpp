/// Content is written in the words of the game and of the engine alike.
#pragma once

#include "game/prelude.hpp"

namespace content {
using namespace game;
}
