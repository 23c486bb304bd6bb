/// Shows a sprite with its pivot on the object.
#pragma once

#include <memory>

#include "engine/core/affine.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Sorting sorting = {}, const Material& material = Material::Lit())
        : Renderer(sorting, material), sprite(sprite) {}

    Sprite sprite;
    Color color;
    bool flipX = false;
    /// Above 0 for a round picture that is empty outside its circle and inside this share of its radius: only the
    /// ring between costs pixels.
    float hollow = 0.f;
    /// When set, it is used in place of `material`: changing it changes every renderer that shares it.
    std::shared_ptr<Material> sharedMaterial;

private:
    void Submit(DrawQueue& queue) override;
    void Draw(DrawList& list, int part) const override;
    void DrawBehind(DrawList& list) const override;
    const Material& MaterialInUse() const { return sharedMaterial ? *sharedMaterial : material; }

    Affine drawnAt;
};

}  // namespace engine
