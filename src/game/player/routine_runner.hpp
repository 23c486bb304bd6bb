/// A singleton that outlives scenes and can switch the critical aura on. No scene holds one at present.
#pragma once

#include "game/prelude.hpp"

namespace game {

class RoutineRunner final : public Component {
public:
    static inline Ref<RoutineRunner> Instance;

    void ActivateCritAura() {
        Log::Info("CritAura Activated");
        if (critEffectObject) critEffectObject->SetActive(true);
    }

    void CreateStep() override {
        if (ClaimInstance(Instance, *this)) Host().SurviveSceneLoads();
    }

    Ref<Object> critEffectObject;
};

}  // namespace game
