/// The base of every component that shows something in the world, and the order in which they cover each other.
#pragma once

#include <cstdint>

#include "engine/core/affine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/registry.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class DrawList;
class DrawQueue;

/// From back to front. Only `Figures` sorts by y.
enum class SortingLayer : std::uint8_t {
    Backdrop,
    Ground,
    Shadows,
    GroundEffects,
    Figures,
    Effects,
    Hazards,
    Text,
    Foreground,
};

/// The layer decides first, then the order, then y (lower is nearer), and last which was built later.
struct Sorting {
    SortingLayer layer = SortingLayer::Figures;
    int order = 0;
};

/// Makes the renderers on and below its object sort as one thing, at the object's y; among themselves they go by their
/// order. It gathers those on `Figures` and on its own layer; others, such as a shadow, stay outside. Of nested groups
/// the outermost counts.
class SortingGroup : public Component {
public:
    explicit SortingGroup(Sorting sorting = {}) : sorting(sorting) {}

    Sorting sorting;
};

class Renderer : public Component {
public:
    Sorting sorting;
    Material material;

protected:
    Renderer(Sorting sorting, const Material& material) : sorting(sorting), material(material) {}

    void EnableStep() override;
    void DisableStep() override;

    /// Once for every drawn frame: adds the parts that can be seen to the queue.
    virtual void Submit(DrawQueue& queue) = 0;
    /// For each of those parts, when its turn comes.
    virtual void Draw(DrawList& list, int part) const = 0;
    /// Comes before anything of the renderer's sorting group is drawn.
    virtual void DrawBehind(DrawList& /*list*/) const {}

    /// Where the object is to be seen in this frame.
    Affine DrawnPlace() const;

private:
    friend class DrawQueue;

    /// Looked up once after each enabling or change of parent.
    SortingGroup* Group();

    Registry<Renderer>::Entry listed;
    Ref<SortingGroup> group;
    const Object* groupFoundUnder = nullptr;
    bool groupKnown = false;
};

}  // namespace engine
