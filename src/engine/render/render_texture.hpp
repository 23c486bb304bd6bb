/// A picture on the graphics card that can be drawn into, written by compute shaders, and shown. It may only exist
/// while something is drawn.
#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/gl_object.hpp"

namespace engine {

/// The half-float formats have one, two and four channels.
enum class TextureFormat { Bytes4, Half1, Half2, Half4 };

class RenderTexture {
public:
    /// Starts as all zeroes.
    RenderTexture(int width, int height, TextureFormat format);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }

    void Clear(Color color);
    /// Stretches the source over the whole of this one.
    void CopyFrom(const RenderTexture& source);
    /// Rows from the bottom. Reading waits for the graphics card, so it is for tests and tools.
    void Write(const std::vector<Color>& pixels);
    std::vector<Color> Read() const;

    /// For the renderer's own use.
    void BindAsTarget();
    unsigned GlName() const { return texture; }
    unsigned GlFormat() const;

private:
    int width;
    int height;
    TextureFormat format;
    GlObject texture;
    GlObject framebuffer;
};

}  // namespace engine
