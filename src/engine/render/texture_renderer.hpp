/// Shows a render texture of premultiplied colours on the unit square around its object.
#pragma once

#include <memory>

#include "engine/render/render_texture.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class TextureRenderer : public Renderer {
public:
    explicit TextureRenderer(Sorting sorting = {}, const Material& material = Material::Unlit())
        : Renderer(sorting, material) {}

    std::shared_ptr<const RenderTexture> texture;
    /// Above 1 it steepens the texture around a value of one third, which gives a soft blot a clear edge.
    float sharpness = 1.f;

private:
    void Submit(DrawQueue& queue) override;
    void Draw(DrawList& list, int part) const override;
};

}  // namespace engine
