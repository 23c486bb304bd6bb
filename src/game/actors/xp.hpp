/// The orbs that enemies leave. One lies still until the player comes near, then flies to the player and is credited.
#pragma once

#include "game/services/pool.hpp"

namespace game {

class Xp : public Component {
public:
    static inline const Symbol tag{"Xp"};
    static constexpr Color textColor = Color::Hex(0xdb7f42);

    /// Reach and speed are fixed now; the XP bonus applies when the orb is collected.
    void Init(Vec2 position, int xpValue);
    virtual void ReleaseXP();

    /// Shows "+12 XP" at the level ring, if there is one.
    static void showXPText(const std::string& number, Color color, float scale);

protected:
    void FrameStep() override;

private:
    void OnContact(Collider& other) override;
    void Collect();

    float flyingSpeed = 0.f;
    Ref<Object> playerTransform;
    int xpGranted = 0;
};

/// A wave boss's orb. It is not pooled, and lingers for a moment after it is collected.
class BossXp : public Xp {
public:
    void ReleaseXP() override;

private:
    void FrameStep() override;

    bool hasBeenCollected = false;
};

class XpPool : public Pool<Xp> {
public:
    using Pool::Pool;
};

}  // namespace game
