/*
 * Creates the objects without a place in the arena that the game's systems live on: managers,
 * audio, input, pools and the camera. Each helper adds a named object, gives it its component and
 * fills that with content such as sounds, items, achievements or bound actions. `AddFight` calls
 * `AddServices` before it adds anything else, then the pools, and the camera once there is a
 * player to follow.
 */
#include "content/scenes/services.hpp"

#include "content/actors/numbers.hpp"
#include "content/actors/pickups.hpp"
#include "content/data/achievements.hpp"
#include "content/data/items.hpp"
#include "content/data/sounds.hpp"
#include "content/input_bindings.hpp"
#include "game/actors/floating_text.hpp"
#include "game/actors/item_spawner.hpp"
#include "game/actors/xp.hpp"
#include "game/flow/achievement_manager.hpp"
#include "game/flow/analytics_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/camera_limiter.hpp"
#include "game/services/map_manager.hpp"
#include "game/widgets/ui_element_selector.hpp"

namespace content {
namespace {

void AddAudio(Scene& scene) {
    auto& audio = scene.Add("AudioManager").Add<AudioManager>();
    audio.soundEffects = SoundTable();
    audio.nextSong = Bound(Action::NextSong);
    audio.restartSong = Bound(Action::RestartSong);
    audio.pauseUnpauseSong = Bound(Action::PauseSong);
}

// The input and its handler sit on one object.
void AddInput(Scene& scene) {
    Object& input = scene.Add("PlayerInput");
    input.Add<PlayerInput>();
    input.Add<PlayerInputHandler>();
}

// Gives the spawner every item from `AllItems` and the one template for pickups.
void AddCatalogue(Scene& scene) {
    auto& spawner = scene.Add("ItemSpawner").Add<ItemSpawner>();
    for (Item* item : AllItems()) spawner.scriptableItems.emplace_back(item);
    spawner.pickupTemplate = ItemPickupTemplate();
}

void AddAchievements(Scene& scene) {
    auto& manager = scene.Add("AchievementManager").Add<AchievementManager>();
    for (Achievement* achievement : AllAchievements()) manager.achievements.emplace_back(achievement);
}

}  // namespace

void AddServices(Scene& scene) {
    scene.Add("GameManager").Add<GameManager>();
    scene.Add("AnalyticsManager").Add<AnalyticsManager>();
    AddAudio(scene);
    AddInput(scene);
    scene.Add("MapManager").Add<MapManager>();
    AddCatalogue(scene);
    AddAchievements(scene);
}

// All three pools share one object. Each gets a template to make its members from and a number of
// its own.
void AddActorPools(Scene& scene) {
    Object& pools = scene.Add("ActorPools");
    pools.Add<XpPool>(XpOrbTemplate(), 100);
    pools.Add<FloatingTextPool>(Template("DamageNumber", BuildDamageNumber), 100);
    pools.Add<FloatingXpTextPool>(Template("XpNumber", BuildXpNumber), 30);
}

// The returned rig has no target yet; `AddFight` sets it to the player.
CameraRig& AddFightCamera(Scene& scene) {
    Object& camera = scene.Add("Camera");
    auto& limiter = camera.Add<CameraLimiter>();
    auto& rig = camera.Add<CameraRig>(12.f);
    rig.targetOffset = {0.f, 2.f};
    // Centred on the origin and derived from the map's side length, so the bounds follow a change
    // of the map's size.
    rig.bounds = Rect::Around({}, Vec2::All(MapManager::mapSideLength)).Grown(4.f);
    // Set last, because the limiter is added before the rig it refers to.
    limiter.cam = rig;
    return rig;
}

}  // namespace content
