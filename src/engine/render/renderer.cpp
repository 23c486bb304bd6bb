/*
 * Lists renderers while they are enabled, and works out where each is drawn and which group it
 * sorts with.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void Renderer::EnableStep() {
    listed.Join(*this);
    groupKnown = false;
}

void Renderer::DisableStep() { listed.Leave(); }

Affine Renderer::DrawnPlace() const {
    Affine place = Host().DrawnToWorld();
    // What hangs on the camera keeps its place on the screen.
    const Camera* camera = Camera::Main();
    if (camera && &Host().Root() == &camera->Host()) place.origin += camera->drawnOffset;
    return place;
}

// The walk goes on to the root and overwrites earlier finds, so the outermost group wins. Only a
// new direct parent or another enabling repeats it.
SortingGroup* Renderer::Group() {
    if (!groupKnown || groupFoundUnder != Host().Parent()) {
        groupKnown = true;
        groupFoundUnder = Host().Parent();
        group = nullptr;
        for (const Object* object = &Host(); object; object = object->Parent()) {
            if (SortingGroup* found = object->Get<SortingGroup>()) group = found;
        }
    }
    return group;
}

}  // namespace engine
