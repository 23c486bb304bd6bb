/// Draws a frame: the light into a small texture, then the world, the post-processing and the overlay straight into
/// the window. It exists only while there is an OpenGL context.
#pragma once

#include "engine/render/draw_queue.hpp"
#include "engine/render/hardware_cursor.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/loop.hpp"

namespace engine {

class RenderSystem : public System {
public:
    /// Throws when the atlas or a shader is missing or broken.
    RenderSystem();
    ~RenderSystem() override;

    /// Null when the game runs without a picture.
    static RenderSystem* Current() { return current; }

    void Draw() override;
    /// Waits until the frame is really drawn, for timing it.
    void Finish() const;

    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }
    int QuadCount() const { return quadCount; }

    bool showDebugShapes = false;

private:
    void DrawLight(const Rect& view);
    void DrawWorld(const Rect& view);
    void DrawOverlay();
    void Paint(const RenderTexture* light = nullptr);

    static inline RenderSystem* current = nullptr;

    Painter painter;
    RenderTexture halfLight;
    HardwareCursor cursor;
    DrawQueue queue;
    DrawList list;
    int drawCalls = 0;
    int quadCount = 0;
};

}  // namespace engine
