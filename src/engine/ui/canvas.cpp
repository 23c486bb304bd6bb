/*
 * Fits each canvas to the window, lays out its tree and paints the graphics in the resulting
 * order. `Paint` does a fresh layout each time, so it works with current places and alphas.
 */
#include "engine/ui/canvas.hpp"

#include "engine/os/screen.hpp"
#include "engine/ui/arranger.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

float Canvas::Scale() {
    const Vec2 ratio = Screen::Size() / referenceSize;
    // The smaller ratio keeps the whole reference area visible: a window of 2560 by 1080 gives a
    // scale of 1 and a canvas 2560 units wide.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return Screen::Size() / Scale(); }

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown(Registry<Canvas>::All().begin(), Registry<Canvas>::All().end());
    std::ranges::sort(shown, {},
                      [](const Canvas* canvas) { return std::pair(canvas->order, canvas->InstanceNumber()); });
    return shown;
}

const std::vector<UiRect*>& Canvas::LayOut() {
    // The returned list is this member, so the next call overwrites it.
    backToFront.clear();
    localRect = Rect::Around({}, Size());
    toScreen = Affine::From(Screen::Size() * 0.5f + anchoredPosition * Scale(), 0.f, Vec2::All(Scale()));
    inheritedAlpha = alpha;
    Arranger(backToFront).Arrange(*this);
    return backToFront;
}

void Canvas::Paint(Overlay& overlay) {
    for (const UiRect* rect : LayOut()) {
        if (rect->inheritedAlpha <= 0.f) continue;
        for (Graphic* graphic : rect->graphics) {
            if (graphic->Enabled()) graphic->Paint(overlay, *rect, rect->inheritedAlpha);
        }
    }
}

}  // namespace engine
