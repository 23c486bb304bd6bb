#include "game/enemies/hazards/spawn_enemy_projectile.hpp"

#include "engine/physics/rigid_body.hpp"
#include "game/enemies/hazards/hint.hpp"

namespace game {
namespace {

constexpr float speed = 10.f;
constexpr float hintDuration = 0.5f;

}  // namespace

void SpawnEnemyProjectile::Init(EnemyPosition group) {
    enemyPosition = group;
    Host().Require<RigidBody>().velocity = Direction(Host().Position(), group.Position) * speed;
}

void SpawnEnemyProjectile::FrameStep() {
    if (enemyPosition && !hasSpawned && HasArrived()) {
        hasSpawned = true;
        StartRoutine(Spawn(*enemyPosition));
    }
    scale = std::min(scale + 0.5f * Time::Delta(), 4.f);
    Host().SetLocalScale(Vec2::All(scale));
}

// A slow frame may carry it right across its point, and it would then fly on for ever.
bool SpawnEnemyProjectile::HasArrived() const {
    const Vec2 rest = enemyPosition->Position - Host().Position();
    return rest.Length() < 0.5f || Dot(rest, Host().Require<RigidBody>().velocity) < 0.f;
}

Routine SpawnEnemyProjectile::Spawn(EnemyPosition group) {
    co_await SpawnAfterHints(group, hintDuration);
    Destroy(Host());
}

}  // namespace game
