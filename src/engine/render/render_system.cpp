/*
 * Draws a frame in three passes that share `list`: light, world and overlay. Each begins the list
 * with its own view, target height and clock, fills it, and sends it off through `Paint`. The
 * light must come first because the world is painted with `halfLight`. Without a main camera the
 * window turns black and gets just the overlay.
 */
#include "engine/render/render_system.hpp"

#include <epoxy/gl.h>

#include "engine/os/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/debug_draw.hpp"
#include "engine/render/overlay.hpp"
#include "engine/render/screen_fill.hpp"
#include "engine/render/volume.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

/// Light has no sharp edges, so this does for any window.
constexpr int lightWidth = 256;
constexpr int lightHeight = 144;

// `Renderer::DrawnPlace` adds the same offset to what hangs on the camera, so those things stand
// still on the screen while the world shifts.
Rect DrawnView(const Camera& camera) {
    const Rect view = camera.View();
    return {view.min + camera.drawnOffset, view.max + camera.drawnOffset};
}

}  // namespace

RenderSystem::RenderSystem() : halfLight(lightWidth, lightHeight, TextureFormat::Bytes4) { current = this; }

RenderSystem::~RenderSystem() { current = nullptr; }

void RenderSystem::Draw() {
    drawCalls = quadCount = 0;
    cursor.Update();

    const Camera* camera = Camera::Main();
    if (camera) DrawLight(DrawnView(*camera));

    const Color background = camera ? camera->background : Color::Black();
    // `DrawLight` leaves the small texture and its viewport bound, so both are set back to the
    // window here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);

    if (camera) DrawWorld(DrawnView(*camera));
    DrawOverlay();
}

void RenderSystem::Finish() const { glFinish(); }

void RenderSystem::DrawLight(const Rect& view) {
    halfLight.BindAsTarget();
    list.Begin(view, lightHeight, Time::Now());
    AddHalfLight(list);
    Paint();
}

void RenderSystem::DrawWorld(const Rect& view) {
    list.Begin(view, Screen::Height(), Time::Now());
    queue.DrawWorld(list);
    list.Split();
    if (const Volume* volume = Registry<Volume>::Any(); volume && volume->vignette)
        AddVignette(list, *volume->vignette);
    if (showDebugShapes) {
        DebugDraw shapes;
        DebugDraw::OnPaint().Raise(shapes);
        shapes.AddTo(list);
    }
    Paint(&halfLight);
}

void RenderSystem::DrawOverlay() {
    // The view is the screen's size from the origin, and the clock is real time, unlike in the
    // other two passes.
    list.Begin({{}, Screen::Size()}, Screen::Height(), Time::RealNow());
    Overlay overlay(list);
    Overlay::OnPaint().Raise(overlay);
    Paint();
}

// Adds to the counts that `Draw` has set to zero, so they cover all passes. A quad has four
// vertices: 400 vertices count as 100.
void RenderSystem::Paint(const RenderTexture* light) {
    drawCalls += painter.Paint(list, light);
    quadCount += static_cast<int>(list.Vertices().size() / 4);
}

}  // namespace engine
