/*
 * `StrikeWithLight` lists the enemies in view once, then draws from that list without putting
 * anyone back. Each strike shows a beam if the pool allows, deals the damage and lets the items
 * react. The beams time themselves and return to the pool on their own.
 */
#include "game/combat/light_damage.hpp"

#include "game/enemies/enemy_health.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/enemy_helper.hpp"

namespace game {
namespace {

std::vector<EnemyHealth*> EnemiesInView(const Camera& camera) {
    std::vector<EnemyHealth*> found;
    for (const Object* enemy : FindAllWithTag(EnemyHelper::activeEnemyTag)) {
        if (!ScreenVisibilityUtility::IsVisibleOnScreen(*enemy, camera)) continue;
        if (EnemyHealth* health = enemy->Get<EnemyHealth>()) found.push_back(health);
    }
    return found;
}

void Strike(EnemyHealth& health) {
    Object& enemy = health.Host();
    // The limit applies to the picture alone; the damage below is dealt either way.
    if (!LightDamagePool::Get().LimitReached()) LightDamagePool::Take().Host().Teleport(enemy.Position());

    const int damage = AttackManager::calculateLightDamage();
    health.TakeDamage(damage, StatisticIdentifierCollection::Light, DamageFactor(damage));
    for (ItemT4* item : GameSettings::Instance().GetItemT4List()) {
        item->lightAppliesElectric(enemy);
        item->lightAppliesChaos(enemy);
    }
}

}  // namespace

void LightEffect::FrameStep() {
    timer += Time::Delta();
    // The timer starts at 0 whenever the beam is enabled, so a reused beam gets its full lifetime.
    if (lifetime <= timer) LightDamagePool::Return(*this);
}

bool ScreenVisibilityUtility::IsVisibleOnScreen(const Object& target, const Camera& cam) {
    const Vec2 point = cam.WorldToViewport(target.Position());
    // Viewport coordinates run from 0 to 1 across the view. The object's position decides, so an
    // enemy at (0.5, 1.2) is out of view even if part of its body shows.
    return point.x >= 0.f && point.x <= 1.f && point.y >= 0.f && point.y <= 1.f;
}

void StrikeWithLight() {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    std::vector<EnemyHealth*> candidates = EnemiesInView(*camera);
    // With 5 strikes and 3 enemies in view, the loop ends after 3.
    for (int strikes = GameSettings::Instance().lightDamageTargets; strikes > 0 && !candidates.empty(); --strikes) {
        const auto drawn = candidates.begin() + static_cast<std::ptrdiff_t>(Random::Index(candidates.size()));
        // Fetched before the erase, which makes `drawn` invalid. The erase removes a pointer from
        // the list, not the enemy.
        EnemyHealth& health = **drawn;
        candidates.erase(drawn);
        Strike(health);
    }
}

}  // namespace game
