/*
 * Pairs a texture with a framebuffer that draws into it. Clearing and copying go through the
 * framebuffer or straight between textures, while `Write` and `Read` move pixels to and from
 * memory. These calls change OpenGL's bindings and do not restore them, so a caller must bind its
 * own target again.
 */
#include "engine/render/render_texture.hpp"

#include <epoxy/gl.h>

#include <stdexcept>

namespace engine {

RenderTexture::RenderTexture(int width, int height, TextureFormat format)
    : width(width), height(height), format(format), texture(GlObject::Texture()), framebuffer(GlObject::Framebuffer()) {
    // Works on whichever texture is bound, so `GlObject::Texture` has to leave the new one bound.
    // There are no smaller mip levels, and the limit of 0 keeps OpenGL from expecting them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GlFormat()), width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Clear(Color::Clear());
}

unsigned RenderTexture::GlFormat() const {
    // Follows the order of `TextureFormat`: `Half2` is 2 and picks `GL_RG16F`. A new format needs
    // its entry at the same place.
    constexpr GLenum formats[] = {GL_RGBA8, GL_R16F, GL_RG16F, GL_RGBA16F};
    return formats[static_cast<int>(format)];
}

void RenderTexture::BindAsTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void RenderTexture::Clear(Color color) {
    BindAsTarget();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTexture::CopyFrom(const RenderTexture& source) {
    const bool alike = source.width == width && source.height == height && source.format == format;
    // The direct copy came with OpenGL 4.3 and cannot stretch or convert, so other cases take the
    // blit below.
    if (alike && epoxy_gl_version() >= 43) {
        glCopyImageSubData(source.texture, GL_TEXTURE_2D, 0, 0, 0, 0, texture, GL_TEXTURE_2D, 0, 0, 0, 0, width, height,
                           1);
        return;
    }
    BindAsTarget();
    // Has to follow `BindAsTarget`, which binds this framebuffer for reading as well.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    glBlitFramebuffer(0, 0, source.width, source.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void RenderTexture::Write(const std::vector<Color>& pixels) {
    // OpenGL reads width times height pixels whatever the vector holds, so a shorter one would be
    // read past its end.
    if (std::ssize(pixels) != width * height) throw std::invalid_argument("The pixels do not fit the texture");
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_FLOAT, pixels.data());
}

std::vector<Color> RenderTexture::Read() const {
    std::vector<Color> pixels(static_cast<std::size_t>(width * height));
    glBindTexture(GL_TEXTURE_2D, texture);
    // Fills the vector as raw floats, so `Color` must stay four packed floats in the order r, g,
    // b, a.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, pixels.data());
    return pixels;
}

}  // namespace engine
