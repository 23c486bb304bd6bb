/*
 * Copies the window's framebuffer into tightly packed RGB bytes, bottom row first, which the pixel
 * lookup and the PNG writer both rely on.
 */
#include "engine/render/screenshot.hpp"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/os/files.hpp"
#include "engine/os/screen.hpp"

namespace engine {

Screenshot Screenshot::Take() {
    Screenshot shot;
    shot.width = Screen::Width();
    shot.height = Screen::Height();
    shot.rgb.resize(static_cast<std::size_t>(shot.width * shot.height * 3));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The default alignment of 4 would pad a row of 5 pixels from 15 bytes to 16 and write past
    // the end of `rgb`.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGB, GL_UNSIGNED_BYTE, shot.rgb.data());
    return shot;
}

Color Screenshot::At(int x, int y) const {
    const auto channel = [&](int i) { return rgb.at(static_cast<std::size_t>((y * width + x) * 3 + i)) / 255.f; };
    return {channel(0), channel(1), channel(2), 1.f};
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    // PNG files start with the top row, the buffer with the bottom one. The setting is global to
    // stb_image_write.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), 0))
        throw FileError("Cannot write " + path.string());
}

}  // namespace engine
