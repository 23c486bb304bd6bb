/// The explosive element: a hit leaves a blast, which for half a second hurts every enemy that enters it.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "game/combat/hit_pipeline.hpp"
#include "game/services/pool.hpp"

namespace game {

class ExplosionDamage final : public Component {
public:
    /// Takes a blast from the pool and sizes it by the run's explosion radius.
    static void Detonate(Vec2 position);

    void Init(Vec2 position);

    void CreateStep() override { spriteRenderer = Host().Require<SpriteRenderer>(); }
    void OnContact(Collider& other) override;

private:
    Routine Release();

    bool damageEnabled = false;
    Ref<SpriteRenderer> spriteRenderer;
};

struct ExplosionDamagePool final : Pool<ExplosionDamage> {
    using Pool::Pool;
};

template <class T>
struct Explosion final : DamageModifier<T> {
    void ApplyDamage(Collider& other, T& damageDealer) override {
        if (damageDealer.CanExplode()) ExplosionDamage::Detonate(other.Host().Position());
    }
};

}  // namespace game
