/*
 * Reads the menu's scenery into a single asset, as layers that each hold their props. Both are
 * appended as they come, so the order in the file is the order of drawing from back to front.
 */
#include "content/data/scenery.hpp"

#include <stdexcept>

#include "content/data/data_file.hpp"

namespace content {
namespace {

// `Still` has no name here: a prop that stands still leaves the key out, and writing "still"
// throws.
Prop::Motion MotionNamed(const std::string& name) {
    using enum Prop::Motion;
    constexpr std::pair<std::string_view, Prop::Motion> motions[] = {
        {"drift", Drift}, {"twinkle", Twinkle}, {"blink", Blink}, {"sway", Sway}};
    for (const auto& [known, motion] : motions) {
        if (known == name) return motion;
    }
    throw std::runtime_error("There is no motion \"" + name + "\"");
}

Prop ReadProp(JsonReader& row) {
    // The height's scale is also the default for the width. A scale of 2 alone gives {2, 2}; with
    // a scaleX of -2 it gives {-2, 2}, which mirrors the prop.
    const float scale = row.Float("scale", 0.1f, 5.f, 1.f);
    return {.sprite = row.Lookup("sprite", Sprites::Get),
            .position = {row.Float("x", -100.f, 100.f), row.Float("y", -100.f, 100.f)},
            .scale = {row.Float("scaleX", -5.f, 5.f, scale), scale},
            .color = row.HexColor("color", Color::White()),
            .motion = row.Has("motion") ? row.Lookup("motion", MotionNamed) : Prop::Motion::Still};
}

}  // namespace

void LoadScenery() {
    auto& scenery = Resources::Add<Scenery>("MenuScenery");
    ReadDataFile("menu_scenery.json", [&](JsonReader& file) {
        file.Each("layers", [&](JsonReader& entry) {
            // The reference holds only until the next layer is appended, so the props are read
            // within this same callback.
            SceneryLayer& layer = scenery.layers.emplace_back();
            layer.name = entry.String("name");
            layer.remoteness = entry.Float("remoteness", 0.f, 1.f);
            layer.inFront = entry.Bool("inFront", false);
            entry.Each("props", [&](JsonReader& row) { layer.props.push_back(ReadProp(row)); });
        });
    });
}

const Scenery& MenuScenery() { return Resources::Load<Scenery>("MenuScenery"); }

}  // namespace content
