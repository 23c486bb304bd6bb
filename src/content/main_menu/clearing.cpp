/*
 * Builds the menu's scenery as layers of props with two independent kinds of depth: one follows
 * the camera, the other the mouse. Every layer is a pair of nested objects, the outer one for the
 * mouse's drift and the inner one for the camera's share, and the props hang from the inner one.
 * Props that move get either a wind material or a component that animates them in each draw step.
 * Fireflies are laid over the whole clearing.
 */
#include "content/main_menu/clearing.hpp"

#include "content/data/scenery.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/menus/main_menu/parallex_effect.hpp"
#include "game/menus/set_up/set_up_stage.hpp"

namespace content {
namespace {

/// What is far away goes along with the camera, and so seems to move less.
class Remoteness : public Component {
public:
    // A share of 0 leaves the layer fixed in the world, and 1 pins it to the view. With 0.75, a
    // camera that moves 2 units takes the layer along by 1.5, so it seems to move by 0.5.
    explicit Remoteness(float share) : share(share) {}

private:
    void DrawStep() override {
        if (const Camera* camera = Camera::Main()) {
            // The offset is where the menu's camera rests over a hero at the origin, so there the
            // layer sits at zero, just as it was laid out.
            Host().SetLocalPosition((camera->Host().Position() - Framings::mainMenu.offset) * share);
        }
    }

    float share;
};

// Computes place or scale afresh from the stored prop instead of adding to the object's current
// values, so no error builds up.
class Restless : public Component {
public:
    explicit Restless(const Prop& prop) : prop(prop) {}

private:
    void DrawStep() override {
        // Its place gives each prop a rhythm of its own.
        const float time = Time::Now() + prop.position.x * 7.3f;
        if (prop.motion == Prop::Motion::Drift) {
            // A slow swing of 2.2 units to either side, about 70 seconds long.
            Host().SetLocalPosition(prop.position + Vec2{2.2f * std::sin(time * 0.09f), 0.f});
        } else if (prop.motion == Prop::Motion::Twinkle) {
            // The factor runs between 0.55 and 1.05 of the prop's scale.
            Host().SetLocalScale(prop.scale * (0.8f + 0.25f * std::sin(time * 1.7f)));
        } else {
            // The height stays full until the ping-pong value falls below about 0.16, and is zero
            // below about 0.04, which makes a short blink every 5.2 seconds. Motions without a
            // branch of their own end up here.
            Host().SetLocalScale(prop.scale * Vec2{1.f, Clamp01(PingPong(time, 2.6f) * 9.f - 0.4f)});
        }
    }

    Prop prop;
};

void AddProp(Object& layer, const Prop& prop, Sorting sorting) {
    Object& object = layer.AddChild(prop.sprite.Name(), prop.position);
    object.SetLocalScale(prop.scale);
    auto& renderer = object.Add<SpriteRenderer>(prop.sprite, sorting, Material::Unlit());
    renderer.color = prop.color;

    if (prop.motion == Prop::Motion::Sway) {
        // Wind replaces the unlit material given above, so its light has to be turned off again.
        renderer.material = Material::Wind(0.12f);
        renderer.material.lit = 0.f;
    } else if (prop.motion != Prop::Motion::Still) {
        object.Add<Restless>(prop);
    }
}

void AddFireflies(Object& clearing) {
    const Color dark = Color::White().WithAlpha(0.f);
    // Two flashes with a dim spell between them; the clear ends let a firefly fade in and out
    // instead of popping.
    const Gradient glimmer{dark, Color::White(), Color::White().WithAlpha(0.35f), Color::White(), dark};
    clearing.AddChild("Fireflies", {-7.f, 2.5f})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprites::Get("arena/firefly"),
                                              .loop = true,
                                              .rate = 10.f,
                                              .prewarm = true,
                                              .shape = EmitterShape::Box({60.f, 14.f}),
                                              .lifetime = {4.f, 8.f},
                                              .speed = {0.1f, 0.4f},
                                              .flutter = 0.6f,
                                              .size = {0.5f, 1.1f},
                                              .color = Color::Hex(0xd8f0b0),
                                              .colorOverLife = glimmer});
}

}  // namespace

void AddClearing(Scene& scene) {
    // World units that the farthest layer would drift while the mouse crosses the screen.
    constexpr float mouseDrift = 2.4f;

    Object& clearing = scene.Add("Clearing");
    // Counts on across layers, so a later prop lies over an earlier one in the same sorting layer.
    int order = 0;
    for (const SceneryLayer& layer : MenuScenery().layers) {
        const float drift = mouseDrift * layer.remoteness * (layer.inFront ? -1.f : 1.f);
        // Starting half the drift back centres the movement: a remoteness of 0.5 behind the hero
        // gives a drift of 1.2 and a start at -0.6.
        Object& drifting = clearing.AddChild(layer.name, Vec2::All(-drift / 2.f));
        if (drift != 0.f) drifting.Add<ParallexEffect>().offsetMultiplier = drift;

        // A separate child, since Remoteness overwrites the local position in each draw step and
        // would wipe out the start and drift of its parent.
        Object& props = drifting.AddChild("Props");
        props.Add<Remoteness>(layer.remoteness);
        const SortingLayer sortingLayer = layer.inFront ? SortingLayer::Foreground : SortingLayer::Backdrop;
        for (const Prop& prop : layer.props) AddProp(props, prop, {sortingLayer, order++});
    }
    AddFireflies(clearing);
}

}  // namespace content
