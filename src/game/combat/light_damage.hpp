/// The light element: a hit calls down beams on random enemies in view. The touched one plays no part in the draw.
#pragma once

#include "engine/render/camera.hpp"
#include "game/combat/hit_pipeline.hpp"
#include "game/services/capped_pool.hpp"

namespace game {

/// The picture of one beam. It stays where it struck.
class LightEffect final : public Component {
public:
    void EnableStep() override { timer = 0.f; }
    void FrameStep() override;
    void DisableStep() override { timer = 0.f; }

    float lifetime = 1.f;

private:
    float timer = 0.f;
};

struct LightDamagePool final : CappedPool<LightEffect> {
    using CappedPool::CappedPool;
};

struct ScreenVisibilityUtility {
    /// The edges of the view count as visible.
    static bool IsVisibleOnScreen(const Object& target, const Camera& cam);
};

/// Strikes as many different enemies as the run has light targets.
void StrikeWithLight();

template <class T>
struct LightDamage final : DamageModifier<T> {
    void ApplyDamage(Collider& /*other*/, T& damageDealer) override {
        if (damageDealer.CanLight()) StrikeWithLight();
    }
};

}  // namespace game
