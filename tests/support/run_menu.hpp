/// A run with the in-run menu at hand, and ways to read it as a player would.
#pragma once

#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/game_manager.hpp"
#include "game/menus/item_choice/item_card.hpp"
#include "game/menus/parts.hpp"
#include "support/game_fixture.hpp"

namespace support {

class RunMenu : public Arena {
public:
    explicit RunMenu(const ArenaSetup& setup = {}) : Arena(setup), menu(Player().Find("/InGameMenu")) { StepFrames(); }

    /// Pauses as a wave's end does, and waits until everything has come to rest.
    void Open(int itemPoints) {
        run().itemPoints = itemPoints;
        game::GameManager::Instance->WavePause();
        Settle();
    }
    void Settle() { Step(1.2f); }

    std::vector<game::ItemCard*> Cards() const { return menu->GetAllInChildren<game::ItemCard>(); }

    /// The active object of that name; throws when there is none.
    static engine::Object& Shown(engine::Symbol name) { return *engine::Ref(engine::FindObject(name)); }
    static engine::Vec2 CenterOf(const engine::Object& control) {
        return control.Require<engine::UiRect>().ScreenRect().Center();
    }

    /// The visible texts on the object and below it, joined by "|".
    static std::string TextsOf(const engine::Object& object) {
        std::string joined;
        for (const engine::Text* text : object.GetAllInChildren<engine::Text>()) {
            if (!text->text.empty()) joined += (joined.empty() ? "" : "|") + text->text;
        }
        return joined;
    }
    static std::string SelectedText() {
        const engine::Object* selected = engine::EventSystem::Selected();
        return selected ? TextsOf(*selected) : "";
    }

    engine::Ref<engine::Object> menu;
};

}  // namespace support
