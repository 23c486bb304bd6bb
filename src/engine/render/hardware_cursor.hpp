/// Keeps the system's pointer in step with `Cursor`.
#pragma once

#include <memory>

#include "engine/render/sprite.hpp"

struct SDL_Cursor;

namespace engine {

class HardwareCursor {
public:
    HardwareCursor();

    void Update();

private:
    Sprite shown;
    Vec2 shownHotspot;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor;
};

}  // namespace engine
