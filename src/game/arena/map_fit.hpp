/// Components that fit scenery to the arena's size.
#pragma once

#include "game/prelude.hpp"

namespace game {

/// Makes the box collider on its object as large as the arena.
class MapBorder : public Component {
public:
    void Prepare() override;
};

/// Scales its object to the arena's side plus `offset`.
class MapSized : public Component {
public:
    float offset = 0.f;

    void Prepare() override;
};

}  // namespace game
