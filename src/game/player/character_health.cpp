/*
 * Connects the general Health logic to the points stored in the run, and shows their loss on the
 * screen. Hits go through TakeDamage, with armour applied by CalculateDamageWithArmor, and end in
 * Die when no points are left. Each frame regenerates points and then sets the vignette from the
 * result. Points are refilled at the start and at every wave pause.
 */
#include "game/player/character_health.hpp"

#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/run/statistics_collector.hpp"
#include "game/services/audio_manager.hpp"

namespace game {

float CharacterHealth::ReductionFactor() {
    // Armour of -100 or less would divide by zero, or turn a hit into a heal.
    return 100.f / std::max(static_cast<float>(GameSettings::Instance().armor) + 100.f, 1.f);
}

int CharacterHealth::GetMaxHealthPoints() const { return GameSettings::Instance().maxHealthPoints; }
int CharacterHealth::GetHealthPoints() const { return GameSettings::Instance().healthPoints; }
void CharacterHealth::SetHealthPoints(int value) { GameSettings::Instance().SetHealthPoints(value); }

int CharacterHealth::CalculateDamageWithArmor(int damage) const {
    // Rounds to whole points: 10 damage at armour 50 is 6.67 and becomes 7.
    return RoundToInt(ReductionFactor() * static_cast<float>(damage));
}

void CharacterHealth::Prepare() {
    Health::Prepare();
    FindVignette();
    GameSettings::Instance().healthChanged.Subscribe(*this, [this] { ShowHealth(); });
    GameManager::Instance->wavePauseAction.Subscribe(*this, &CharacterHealth::Refill);
    // Comes after the subscription, so that a change raised by the refill already finds its
    // listener.
    Refill();
}

void CharacterHealth::FindVignette() {
    const Object* postprocessing = FindObject("Postprocessing");
    if (!postprocessing) return Log::Warning("Global Volume 'Postprocessing' not found!");

    postProcessingVolume = postprocessing->Get<Volume>();
    // If the volume or its vignette is missing, the reference stays empty and FrameStep leaves the
    // edges alone.
    if (postProcessingVolume && postProcessingVolume->vignette) vignette = *postProcessingVolume->vignette;
}

void CharacterHealth::FrameStep() {
    Regenerate();
    if (vignette) DarkenEdges();
}

void CharacterHealth::Regenerate() {
    // At full health the timer stands still and keeps what it had gathered.
    if (GetHealthPoints() >= GetMaxHealthPoints()) return;

    const float rate = GameSettings::Instance().healthRegenerationPerSecond;
    healthRegenTimer += Time::Delta();
    // A rate of 4 gives a point every 0.25 seconds. The test for zero has to come before the
    // division. One frame adds at most one point, however long it was.
    if (rate <= 0.f || healthRegenTimer < 1.f / rate) return;
    healthRegenTimer = 0.f;
    SetHealthPoints(GetHealthPoints() + 1);
}

void CharacterHealth::DarkenEdges() {
    // The curve starts steeply, so that the first lost points already show.
    const float lost = 1.f - Clamp01(static_cast<float>(GetHealthPoints()) / static_cast<float>(GetMaxHealthPoints()));
    // With half the points lost, 0.5^0.6 is about 0.66, which gives an intensity of about 0.46.
    vignette->intensity = Lerp(MinVignetteByHealth, MaxVignetteByHealth, std::pow(lost, 0.6f));
}

void CharacterHealth::TakeDamage(int damage, const DamageType& damageType, float damageFactor) {
    // Hits that arrive after the end must not lead to Die again.
    if (GameManager::RunIsOver()) return;
    Health::TakeDamage(damage, damageType, damageFactor);
    if (GetHealthPoints() <= 0) Die();
}

void CharacterHealth::OnDamaged(int finalDamage) {
    StatisticsCollector::Increase(finalDamage, StatisticIdentifierCollection::Enemy);
    // Two pulses at once would both write the same intensities.
    chromaticRoutine.Stop();
    chromaticRoutine = StartRoutine(PulseScreen());
    if (impulseSource) impulseSource->GenerateImpulse();
}

Routine CharacterHealth::PulseScreen() {
    AudioManager::Instance->Play(Sound::Heartbeat1);
    if (!chromaticAberration || !vignette) co_return;

    // The pulse fades back to this level: from 0.3 it jumps to 0.5 and sinks to 0.3 again.
    const float calm = vignette->intensity;
    for (float elapsed = 0.f; elapsed < chromaticDuration; elapsed += Time::Delta()) {
        chromaticAberration->intensity = 1.f - elapsed / chromaticDuration;
        vignette->intensity = Lerp(calm, Clamp01(calm + 0.2f), chromaticAberration->intensity);
        co_await NextFrame();
    }
    chromaticAberration->intensity = 0.f;
}

void CharacterHealth::Die() {
    Destroy(Host());
    GameManager::Instance->EndGame();
}

}  // namespace game
