/*
 * Answers questions about the graphics context from the current render system and from OpenGL.
 */
#include "engine/render/graphics.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/render/render_system.hpp"

namespace engine::Graphics {

bool HasContext() { return RenderSystem::Current() != nullptr; }

// Epoxy reports 4.3 as 43. The context is tested first because asking for the version needs one.
bool HasComputeShaders() { return HasContext() && epoxy_gl_version() >= 43; }

bool IsSoftware() {
    const std::string renderer = RendererName();
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

std::string RendererName() {
    if (!SDL_GL_GetCurrentContext()) return {};
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

}  // namespace engine::Graphics
