/*
 * Gives the wave directors their shared helpers for counting enemies, testing visibility and
 * bringing in groups. The count itself is kept through the enemy's health, which lowers it again
 * at death or removal.
 */
#include "game/enemies/enemy_director.hpp"

#include "engine/render/camera.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/enemies/hazards/hint.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/map_manager.hpp"

namespace game {

void EnemyDirector::Count(Enemy& enemy) { enemy.Host().Require<EnemyHealth>().CountFor(*this); }

Vec2 EnemyDirector::RandomPosition() { return MapManager::RandomPoint(); }

bool EnemyDirector::IsVisibleToCamera(Vec2 worldPosition) {
    const Camera* camera = Camera::Main();
    // Without a main camera every place counts as out of sight.
    return camera && camera->View().Contains(worldPosition);
}

void EnemyDirector::PlaySpawnSound(Vec2 center) {
    constexpr std::array sounds{Sound::Spawn1, Sound::Spawn2, Sound::Spawn3, Sound::Spawn4, Sound::Spawn5};
    // Drawn in any case, so that the shape of the window does not change the run.
    const Sound sound = sounds[Random::Index(sounds.size())];
    if (IsVisibleToCamera(center)) AudioManager::Instance->Play(sound);
}

Routine EnemyDirector::SpawnGroup(const Enemy& kind, Vec2 center, int amount) {
    // `typeid` yields the class of the actual object behind the reference, so the group is of that
    // kind and not of the base class.
    return SpawnAfterHints({typeid(kind), center, amount}, hintDuration, this);
}

}  // namespace game
