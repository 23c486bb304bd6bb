/// A playable character: its texts and look, and the moments at which its perk can act.
#pragma once

#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace game {

/// The asset's `name`, not `characterName`, is what the save file and the analytics record.
class CharacterType : public Asset {
public:
    /// After the teleport.
    virtual void OnDash() {}
    /// At the run reset, after the stats have taken their starting values.
    virtual void OnInit() {}
    virtual void OnDashUpdate() {}
    virtual void OnPositionCheck(const Object& /*player*/) {}
    virtual void OnWavePause() {}
    /// Before the end of a run is reported, and before every reset: the moment to take back what a perk lent.
    virtual void OnRunEnd() {}
    virtual float CharacterDamageMultiplier() const { return 1.f; }

    std::string characterName;
    std::string subtitle;
    std::string description;
    Sprite sprite;
    Color color;

protected:
    CharacterType() = default;
};

}  // namespace game
