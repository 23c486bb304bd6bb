/*
 * Both components fetch the `Light2D` in `Prepare` and then set its intensity again in each frame,
 * one from the player's distance and one from the clock. A frame without the needed references is
 * skipped.
 */
#include "game/arena/light_animations.hpp"

#include "game/actors/player_tag.hpp"

namespace game {

void LightIntensityController::Prepare() {
    light2D = Host().Get<Light2D>();
    character = FindPlayer();
    if (!character) Log::Error("Kein Objekt mit dem Tag 'Player' gefunden!");
}

void LightIntensityController::FrameStep() {
    if (!character || !light2D) return;
    // With the default fields, a player 4 units away gives 0.6 and an intensity of 1.4. From 10
    // units on, the clamp holds the light at `minIntensity`.
    const float nearness = Clamp01(1.f - Distance(Host().Position(), character->Position()) / maxDistance);
    light2D->intensity = Lerp(minIntensity, maxIntensity, nearness);
}

void ScratchLightPulse::Prepare() {
    light2D = Host().Get<Light2D>();
    if (!light2D) Log::Error("Kein 2D-Licht gefunden! Diese Komponente gehört auf ein Objekt mit einem 2D-Licht.");
}

void ScratchLightPulse::FrameStep() {
    // `PingPong` runs from 0 to the span and back, so the defaults climb 2.5 in a quarter of a
    // second and fall as fast.
    if (light2D) light2D->intensity = minIntensity + PingPong(Time::Now() * pulseSpeed, maxIntensity - minIntensity);
}

}  // namespace game
