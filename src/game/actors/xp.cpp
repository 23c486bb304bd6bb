/*
 * Carries an orb from its drop to the player's XP. Contact with the player sets the target, each
 * frame moves the orb closer, and within one unit it is credited, announced and released. A pooled
 * orb goes back to its pool and must be set up again by Init, while a boss's orb is destroyed.
 */
#include "game/actors/xp.hpp"

#include "engine/physics/collider.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/actors/floating_text.hpp"
#include "game/actors/player_tag.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/audio_manager.hpp"

namespace game {

void Xp::Init(Vec2 position, int xpValue) {
    const GameSettings& run = GameSettings::Instance();
    xpGranted = xpValue;
    // A reused orb would otherwise still have its old target and take off at once.
    playerTransform = nullptr;
    Host().Teleport(position);
    // At 100 percent the radius is 3, at 150 percent 4.5.
    Host().Require<CircleCollider>().SetRadius(static_cast<float>(run.xpCollectionPercentage) * 3.f / 100.f);
    flyingSpeed = static_cast<float>(run.movementSpeedPercentage) * 12.f / 100.f;
}

void Xp::OnContact(Collider& other) {
    if (IsPlayer(other.Host())) playerTransform = other.Host().Child("Center");
}

void Xp::FrameStep() {
    // An orb in flight stops where it is when the run ends.
    if (!playerTransform || GameManager::RunIsOver()) return;

    const Vec2 target = playerTransform->Position();
    if (Distance(Host().Position(), target) < 1.f) {
        Collect();
    } else {
        Host().SetPosition(MoveTowards(Host().Position(), target, flyingSpeed * Time::Delta()));
    }
}

void Xp::Collect() {
    GameSettings& run = GameSettings::Instance();
    const float bonus = static_cast<float>(run.xpPercentage) / 100.f;
    // Rounds up, so 12 XP at 110 percent is 13.2 and grants 14. A negative bonus grants nothing
    // instead of taking XP away.
    const int gain = std::max(CeilToInt(bonus * static_cast<float>(xpGranted)), 0);

    run.AddXp(gain);
    showXPText(std::to_string(gain), textColor, 1.f);
    ReleaseXP();
    AudioManager::Instance->Play(Sound::Lifesteal, 0.2f);
}

void Xp::ReleaseXP() { XpPool::Return(*this); }

void Xp::showXPText(const std::string& number, Color color, float scale) {
    if (FloatingXpTextPool::Get().LimitReached()) return;
    const Object* display = FindObject("LevelDisplay");
    if (!display) return;

    // The display may be a UI element, whose place must first be turned into a world point, or an
    // ordinary object.
    UiRect* onScreen = display->Get<UiRect>();
    const Vec2 position = onScreen ? onScreen->WorldPoint() : display->Position();
    FloatingXpTextPool::Take().Init(position, color, "+" + number + " XP", scale);
}

void BossXp::FrameStep() {
    // The collected orb exists for another 0.2 seconds within reach of the player, and would be
    // credited again in every frame without this check.
    if (!hasBeenCollected) Xp::FrameStep();
}

void BossXp::ReleaseXP() {
    hasBeenCollected = true;
    Destroy(Host(), 0.2f);
}

}  // namespace game
