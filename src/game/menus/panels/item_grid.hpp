/// The items collected in this run, best tier first, each with its description on hover.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/ui_handler.hpp"
#include "game/run/item.hpp"

namespace game {

class ItemGrid : public Component {
public:
    void UpdateItems();

    Template itemGridElementTemplate;

private:
    void EnableStep() override { UpdateItems(); }
};

class ItemGridElement : public UiHandler {
public:
    void Init(const Item& item);

    void OnPointerEnter(const UiEvent&) override { tooltip->SetActive(true); }
    void OnPointerExit(const UiEvent&) override { tooltip->SetActive(false); }
    void OnSelect(const UiEvent& event) override { OnPointerEnter(event); }
    void OnDeselect(const UiEvent& event) override { OnPointerExit(event); }

private:
    Ref<Image> backgroundImage, itemImage;
    Ref<Object> tooltip;
};

}  // namespace game
