/// Text that stands in the world, centred on its object, with an outline that contrasts with its colour.
#pragma once

#include <optional>
#include <string>

#include "engine/render/font.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class WorldText : public Renderer {
public:
    explicit WorldText(std::string text = {}, float size = 1.f, std::string_view fontName = "Bold");

    /// Line feeds start new lines.
    std::string text;
    /// The height of the em in world units, before the object's scale.
    float size;
    const Font* font;
    Color color;
    /// A fraction of the size.
    float outlineWidth = 0.11f;
    /// None: dark around a light text, light around a dark one.
    std::optional<Color> outlineColor;

private:
    void Submit(DrawQueue& queue) override;
    void Draw(DrawList& list, int part) const override;
};

}  // namespace engine
