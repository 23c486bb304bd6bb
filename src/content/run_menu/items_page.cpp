/*
 * Builds the page of collected items: a grid whose cells shrink as the collection grows, and a
 * notice in its place while there is nothing to show. The notice is a sibling of the page, because
 * inside it the grid would lay it out as a cell.
 */
#include "content/run_menu/pages.hpp"
#include "content/run_menu/tooltip.hpp"
#include "content/ui/buttons.hpp"
#include "game/run/game_settings.hpp"

namespace content {
namespace {

constexpr float gap = 10.f;
constexpr Padding around{15.f, 6.f, 15.f, 0.f};
constexpr int fewestColumns = 6;

/// A long endless run collects more items than fit, so the square grid gains columns and the cells shrink.
class FitCells : public Component {
    void LateStep() override {
        // The rows allowed are 7/8 of the columns, rounded down. Six columns hold 6 × 5 = 30
        // items, so the 31st brings a seventh column, which is good for 7 × 6 = 42.
        int columns = fewestColumns;
        while (columns * (columns * 7 / 8) < std::ssize(GameSettings::Instance().collectedItems)) ++columns;
        UiRect& grid = Host().Require<UiRect>();
        const float width = grid.LocalRect().Size().x - around.Total().x;
        if (width <= 0.f) return;  // not laid out yet
        // A row of n cells has n - 1 gaps; adding one more gap lets the width be split evenly. A
        // width of 960 with 6 columns gives 970 / 6 - 10, about 151.7.
        grid.layout.cellSize = Vec2::All((width + gap) / static_cast<float>(columns) - gap);
    }
};

/// Shows its rectangle only until the first item is collected.
class WhileEmpty : public Component {
public:
    explicit WhileEmpty(Object& page) : page(page) {}

private:
    void DrawStep() override {
        // Hiding the page does not hide the notice beside it, so the page's own state has to be
        // checked too.
        const bool shown = page->ActiveSelf() && GameSettings::Instance().collectedItems.empty();
        Host().Require<UiRect>().alpha = shown ? 1.f : 0.f;
    }

    Ref<Object> page;
};

void BuildCell(Object& cell) {
    cell.Add<UiRect>();
    cell.Add<Image>(Sprites::Get("run_menu/cell"));
    AddHighlight(cell);
    // Given as fractions of the cell, so that the picture shrinks along with it.
    const Placement inset{Vec2::All(0.08f), Vec2::All(0.92f)};
    AddImage(cell, "ItemImage", inset, "");
    AddTooltip(cell, cell);
    cell.Add<Selectable>();
    cell.Add<ItemGridElement>();
}

}  // namespace

ItemGrid& AddItemsPage(Object& panel, const Placement& placement) {
    Object& page = AddLayout(panel, "ItemsPage", placement, Layout::Grid({}, gap).Padded(around)).Host();
    page.Add<FitCells>();
    page.Add<TooltipRoom>();
    AddLabel(panel, "NoItems", placement, "No items yet", TitleStyle(36.f, Palette::muted))
        .Host()
        .Add<WhileEmpty>(page);

    auto& grid = page.Add<ItemGrid>();
    grid.itemGridElementTemplate = Template("ItemCell", BuildCell);
    return grid;
}

}  // namespace content
