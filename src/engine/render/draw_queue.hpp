/// Gathers what can be seen, sorts it from back to front, and has it drawn.
#pragma once

#include <vector>

#include "engine/core/rect.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class DrawQueue {
public:
    /// Draws every enabled renderer that reaches into the list's view.
    void DrawWorld(DrawList& list);

    const Rect& View() const { return view; }
    /// `y` is where the part stands, unless its sorting group decides that.
    void Add(Renderer& renderer, float y, int part = 0);

private:
    struct Item {
        /// Compared in this order.
        struct Key {
            SortingLayer layer;
            int order;
            float nearness;
            int group;
            int orderInGroup;
            int renderer;
            int part;

            auto operator<=>(const Key&) const = default;
        };

        Key key;
        const Renderer* renderer;
    };

    Rect view;
    std::vector<Item> items;
};

}  // namespace engine
