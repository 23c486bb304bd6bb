/// Hands draw lists to OpenGL. It owns the atlas texture, the variants of the sprite shader and the vertex buffers.
#pragma once

#include <array>

#include "engine/render/draw_list.hpp"
#include "engine/render/gl_object.hpp"

namespace engine {

class Painter {
public:
    /// Throws when the atlas or a shader is missing or broken.
    Painter();

    /// Draws into the bound target and returns the number of draw calls. Only lit lists need the light.
    int Paint(const DrawList& list, const RenderTexture* halfLight = nullptr);

private:
    struct Variant {
        GlObject program;
        int viewUniform = -1;
    };

    void Upload(const std::vector<DrawList::Vertex>& vertices);
    void Reserve(std::size_t quads);
    void Select(const DrawList::Batch& batch, const Rect& view);

    GlObject atlas;
    std::array<Variant, 3> variants;
    GlObject vertexArray = GlObject::VertexArray();
    GlObject vertexBuffer = GlObject::Buffer();
    GlObject indexBuffer = GlObject::Buffer();
    std::size_t quadCapacity = 0;
};

}  // namespace engine
