/// A developer's panel that grants any item of tiers 1 to 3 for free. Nothing in the game ever displays it.
#pragma once

#include "engine/ui/document.hpp"
#include "game/run/item.hpp"

namespace game {

class Dash;

class GodModeMenu : public Component {
public:
    /// Fills the container with a button for each item. A click grants it and shows the next `counter()` on the label.
    void LoadGrid(const std::string& containerName, const std::vector<Ref<Item>>& items, Element& label,
                  const std::function<int()>& counter);

    /// Held back while the panel is displayed, since it shares the mouse button.
    Ref<Dash> dashScript;
    std::vector<Ref<Item>> tier1Items, tier2Items, tier3Items;

private:
    void CreateStep() override;
    void FrameStep() override;

    Element& Named(const std::string& name) const;
    Element& LoadTier(const std::string& name, Element& label, const std::vector<Ref<Item>>& items, int& granted);

    Ref<Element> tier1, tier2, tier3;
    int tier1Counter = 0, tier2Counter = 0, tier3Counter = 0;
    Ref<Document> document;
};

}  // namespace game
