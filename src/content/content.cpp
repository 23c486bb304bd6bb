/*
 * Sets up input and physics layers, then fills the engine's resources from the data tables, and
 * registers the scenes at the end. The loaders share no local state: what they read goes into
 * `Resources`, where later code looks it up by path.
 */
#include "content/content.hpp"

#include "content/data/achievements.hpp"
#include "content/data/characters.hpp"
#include "content/data/items.hpp"
#include "content/data/links.hpp"
#include "content/data/scenery.hpp"
#include "content/data/sounds.hpp"
#include "content/data/weapons.hpp"
#include "content/enemies/enemy_data.hpp"
#include "content/input_bindings.hpp"
#include "content/player/hit_effects.hpp"
#include "content/scenes/scenes.hpp"
#include "content/tutorial/cards.hpp"
#include "content/waves/waves.hpp"
#include "engine/physics/physics.hpp"
#include "game/run/game_settings.hpp"

namespace content {
namespace {

void DefineLayers() {
    // Each pair is listed once, in one order only. A new layer that should touch another needs a
    // row here.
    constexpr std::pair<const char*, const char*> meetings[] = {
        {"Player", "Enemy"},      {"Player", "EnemyAttack"}, {"Player", "Xp"},
        {"Player", "Decoration"}, {"Player", "NonWalkable"}, {"PlayerAttack", "Enemy"},
    };
    for (const auto& [one, other] : meetings) Physics::SetLayersMeet(one, other);
}

}  // namespace

void Load() {
    DefineInputBindings();
    DefineLayers();

    Resources::Add<GameSettings>("GameSettings");
    LoadSounds();
    LoadCharacters();
    LoadWeapons();
    LoadItems();
    LoadEnemies();
    LoadWaves();
    LoadTutorialCards();
    LoadHitResources();
    LoadAchievements();
    LoadLinks();
    LoadScenery();

    // Comes last, so a fault thrown by a loader leaves no scene registered.
    RegisterScenes();
}

}  // namespace content
