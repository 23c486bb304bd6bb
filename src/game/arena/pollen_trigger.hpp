/// A seed head that bursts, once, when the player walks through it.
#pragma once

#include "game/prelude.hpp"

namespace game {

class PollenTrigger : public Component {
public:
    Template pollenEffectTemplate;
    Ref<Object> pollenObject;

    void OnContact(Collider& other) override;

private:
    bool triggered = false;
};

}  // namespace game
