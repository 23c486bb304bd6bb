/// Keeps the active debuffs of one enemy, and runs them until their time is up. It sits on the enemy's object or below
/// it, and the debuffs on its own object or below that.
#pragma once

#include <typeinfo>
#include <vector>

#include "game/enemies/debuffs/debuff.hpp"

namespace game {

/// `T` is always the exact class of a debuff.
class DebuffController : public Component {
public:
    /// Enters the debuff, or enters it again. Does nothing for a kind that this enemy cannot suffer.
    template <class T>
    void AddDebuff() {
        Add(typeid(T));
    }

    template <class T>
    T* ActiveDebuffOfType() const {
        return static_cast<T*>(Find(activeDebuffList, typeid(T)));
    }

    template <class T>
    void RemoveDebuff() {
        if (Debuff* debuff = ActiveDebuffOfType<T>()) Remove(*debuff);
    }

    void RemoveAllDebuffs();

    void CreateStep() override;
    void FrameStep() override;

private:
    using List = std::vector<Ref<Debuff>>;

    static Debuff* Find(const List& list, const std::type_info& kind);
    void Add(const std::type_info& kind);
    void Remove(Debuff& debuff);

    List activeDebuffList;
    List debuffList;
    Ref<Enemy> enemy;
};

}  // namespace game
