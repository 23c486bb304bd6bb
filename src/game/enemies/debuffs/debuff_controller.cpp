#include "game/enemies/debuffs/debuff_controller.hpp"

#include "game/enemies/enemy.hpp"

namespace game {

// At creation already, so that a hit in the enemy's very first step finds the debuffs.
void DebuffController::CreateStep() {
    enemy = Host().GetInParent<Enemy>();
    Host().ForEachInChildren<Debuff>([this](Debuff& debuff) { debuffList.emplace_back(debuff); });
}

void DebuffController::FrameStep() {
    if (Time::Scale() <= 0.f) return;

    for (std::size_t index = activeDebuffList.size(); index-- > 0;) {
        Debuff& debuff = *activeDebuffList[index];
        debuff.Execute(*enemy);
        if (debuff.DebuffTimer >= debuff.debuffDuration) Remove(debuff);
    }
}

void DebuffController::RemoveAllDebuffs() {
    while (!activeDebuffList.empty()) Remove(*activeDebuffList.front());
}

Debuff* DebuffController::Find(const List& list, const std::type_info& kind) {
    const auto found = std::ranges::find_if(list, [&](Debuff* debuff) { return typeid(*debuff) == kind; });
    return found == list.end() ? nullptr : found->Get();
}

void DebuffController::Add(const std::type_info& kind) {
    // A chain may still reach an enemy that has just died. Its next life must not begin with the debuff.
    if (!Host().IsActive()) return;

    Debuff* debuff = Find(activeDebuffList, kind);
    if (!debuff) {
        debuff = Find(debuffList, kind);
        if (!debuff) return;
        activeDebuffList.emplace_back(debuff);
    }
    debuff->Enter(*enemy);
}

void DebuffController::Remove(Debuff& debuff) {
    std::erase(activeDebuffList, &debuff);
    debuff.Exit(*enemy);
}

}  // namespace game
