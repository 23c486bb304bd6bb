/*
 * Starts pooled numbers, moves and resizes them each frame, and hands them back when their time is
 * up. `Init` of either kind calls `Begin`, which resets what the last use left behind and starts
 * the routine that returns the number to its pool.
 */
#include "game/actors/floating_text.hpp"

#include "engine/render/camera.hpp"
#include "game/services/audio_manager.hpp"

namespace game {

void FloatingNumber::Begin(Vec2 initialPosition, Color color, std::string number) {
    text->color = color;
    text->text = std::move(number);
    elapsedTime = 0.f;

    const auto within = [](float reach) { return Random::Looks().Range(-reach, reach); };
    const Vec2 jitter{within(randomizeIntensity.x), within(randomizeIntensity.y)};
    Host().Teleport(initialPosition + offset + jitter);
    // Sized at once, or a reused number could first appear in the shrunken size of its last use.
    Resize();
    StartRoutine(ReleaseWhenOld());
}

void FloatingNumber::FrameStep() {
    Host().SetPosition(Host().Position() + Vec2{0.f, floatSpeed * Time::Delta()});
    Resize();
    elapsedTime += Time::Delta();
}

void FloatingNumber::Resize() {
    const float age = elapsedTime / destroyTime;
    // With a `destroyTime` of 2, the number swells to 1.2 by 0.4 seconds, is back at 0.85 by 1.2
    // seconds and ends at 0.5.
    const float size = age < 0.2f ? Lerp(1.f, 1.2f, age / 0.2f) : Lerp(1.2f, 0.5f, Clamp01((age - 0.2f) / 0.8f));
    Host().SetLocalScale(Vec2::All(size * textScale));
}

Routine FloatingNumber::ReleaseWhenOld() {
    co_await Seconds(destroyTime);
    ReturnToPool();
}

void FloatingText::Show(Vec2 position, Color color, std::string number, float scale) {
    // At the cap the new number is dropped; those already rising are left alone.
    if (FloatingTextPool::Get().LimitReached()) return;
    FloatingTextPool::Take().Init(position, color, std::move(number), scale);
}

void FloatingText::Init(Vec2 initialPosition, Color color, std::string number, float scale) {
    // Set afresh from `scale`, so reuse does not compound the factor.
    textScale = scale * 0.6f;
    Begin(initialPosition, color, std::move(number));
}

void FloatingXpText::Init(Vec2 initialPosition, Color color, std::string number, float /*scale*/) {
    Begin(initialPosition, color, std::move(number));
    if (const Camera* camera = Camera::Main()) Host().SetParent(&camera->Host());
    AudioManager::Instance->Play(Nth(Sound::xpPickup1, Random::Looks().Range(0, 6)));
}

}  // namespace game
