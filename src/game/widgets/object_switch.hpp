/// Screens lead to one another by switching lists of objects on and off.
#pragma once

#include "game/prelude.hpp"

namespace game {

using ObjectGroup = std::vector<Ref<Object>>;

inline void SetAllActive(const ObjectGroup& objects, bool active) {
    for (Object* object : objects) {
        if (object) object->SetActive(active);
    }
}

/// How every sub-menu closes: it goes, what it covered comes back, and time runs.
inline void CloseScreen(Object& screen, const ObjectGroup& behind) {
    screen.SetActive(false);
    SetAllActive(behind, true);
    Time::SetScale(1.f);
}

}  // namespace game
