/*
 * DrawWorld has the renderers submit their parts through Add, which builds a sort key for each,
 * then draws the sorted items in runs of one group number. Within a run, every DrawBehind call
 * comes before the first Draw, so nothing drawn behind one part can cover another part of the same
 * run.
 */
#include "engine/render/draw_queue.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {

bool Gathers(const SortingGroup& group, SortingLayer layer) {
    return layer == SortingLayer::Figures || layer == group.sorting.layer;
}

}  // namespace

void DrawQueue::Add(Renderer& renderer, float y, int part) {
    Sorting sorting = renderer.sorting;
    int groupNumber = renderer.InstanceNumber();
    if (const SortingGroup* group = renderer.Group(); group && Gathers(*group, sorting.layer)) {
        sorting = group->sorting;
        groupNumber = group->InstanceNumber();
        y = group->Host().DrawnPosition().y;
    }
    // A lower y gives a larger key and is drawn later: y 2 becomes -2 and comes before y 1 as -1.
    // NaN is kept out because it compares as unordered, which sorting can't cope with.
    const float nearness = sorting.layer == SortingLayer::Figures && !std::isnan(y) ? -y : 0.f;
    items.push_back(
        {{sorting.layer, sorting.order, nearness, groupNumber, renderer.sorting.order, renderer.InstanceNumber(), part},
         &renderer});
}

void DrawQueue::DrawWorld(DrawList& list) {
    view = list.View();
    items.clear();
    for (Renderer* renderer : Registry<Renderer>::All()) renderer->Submit(*this);
    std::ranges::sort(items, {}, &Item::key);

    for (auto first = items.begin(); first != items.end();) {
        const auto end =
            std::find_if(first, items.end(), [&](const Item& item) { return item.key.group != first->key.group; });
        if (first != items.begin() && first[-1].key.layer != first->key.layer) list.Split();
        for (auto item = first; item != end; ++item) item->renderer->DrawBehind(list);
        for (; first != end; ++first) first->renderer->Draw(list, first->key.part);
    }
}

}  // namespace engine
