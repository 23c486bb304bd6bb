/// What stands where in the menu's clearing, from menu_scenery.json.
#pragma once

#include "content/prelude.hpp"
#include "engine/render/sprite.hpp"

namespace content {

struct Prop {
    enum class Motion { Still, Drift, Twinkle, Blink, Sway };

    Sprite sprite;
    /// As the title's camera sees it.
    Vec2 position;
    Vec2 scale;
    Color color;
    Motion motion = Motion::Still;
};

struct SceneryLayer {
    std::string name;
    /// The share of the camera's moves that the layer makes too: 0 for the ground that the hero stands on.
    float remoteness = 0.f;
    /// Covers the hero and the altars.
    bool inFront = false;
    std::vector<Prop> props;
};

struct Scenery : Asset {
    /// From the back to the front, as are the props of each.
    std::vector<SceneryLayer> layers;
};

void LoadScenery();
const Scenery& MenuScenery();

}  // namespace content
