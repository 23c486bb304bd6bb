/*
 * A blast is taken from the pool, placed, and left to hurt enemies through `OnContact` until its
 * routine returns it. `damageEnabled` links the two: `Init` opens the window for damage and
 * `Release` closes it.
 */
#include "game/combat/explosion.hpp"

#include "engine/render/particle_system.hpp"
#include "game/actors/health.hpp"
#include "game/run/attack_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/enemy_helper.hpp"

namespace game {

void ExplosionDamage::Detonate(Vec2 position) {
    ExplosionDamage& blast = ExplosionDamagePool::Take();
    blast.Init(position);
    blast.Host().SetLocalScale(Vec2::All(static_cast<float>(GameSettings::Instance().explosionRadius)));
}

void ExplosionDamage::Init(Vec2 position) {
    // `Release` leaves the sprite fully transparent, so a reused blast has to be made visible
    // again.
    spriteRenderer->color.a = 0.5f;
    Host().Teleport(position);
    damageEnabled = true;
    if (auto* particles = Host().GetInChildren<ParticleSystem>()) particles->Play();
    StartRoutine(Release());
}

Routine ExplosionDamage::Release() {
    co_await Seconds(0.1f);
    // The flash ends after 0.1 seconds, but the blast goes on hurting for another 0.4.
    spriteRenderer->color.a = 0.f;

    co_await Seconds(0.4f);
    // Cleared before the return, so a contact reported for a pooled blast does no damage.
    damageEnabled = false;
    if (auto* particles = Host().GetInChildren<ParticleSystem>()) particles->Stop();
    ExplosionDamagePool::Return(*this);
}

void ExplosionDamage::OnContact(Collider& other) {
    if (!damageEnabled || !EnemyHelper::IsActiveEnemy(other)) return;
    Health* health = other.Host().Get<Health>();
    if (!health) return;

    const int damage = AttackManager::calculateExplosionDamage();
    health->TakeDamage(damage, StatisticIdentifierCollection::Explosion, DamageFactor(damage));
    // Items react to each enemy that was hurt, after its damage has been dealt.
    for (ItemT4* item : GameSettings::Instance().GetItemT4List()) item->explosionAppliesElectric(other);
}

}  // namespace game
