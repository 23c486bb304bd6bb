#include "engine/render/graphics.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string_view>

#include "engine/render/render_system.hpp"

namespace engine::Graphics {

bool HasContext() { return RenderSystem::Current() != nullptr; }

bool HasComputeShaders() { return HasContext() && epoxy_gl_version() >= 43; }

bool IsSoftware() {
    if (!SDL_GL_GetCurrentContext()) return false;
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace engine::Graphics
