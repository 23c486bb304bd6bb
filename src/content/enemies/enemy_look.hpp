/// The figure of an enemy and all its movement: it rises from the ink, strides, leans, winds up, flinches and bursts.
/// It only watches the rules, and does nothing while the game is not drawn.
#pragma once

#include "content/enemies/anatomy.hpp"
#include "content/enemies/lane.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/enemy_health.hpp"

namespace content {

class EnemyLook : public Component {
public:
    /// Gives an enemy, which has its rules already, a figure of `size` times that of the art.
    static EnemyLook& AddTo(Object& enemy, const Anatomy& anatomy, float size);

    EnemyLook(const Anatomy& creature, float figureSize) : anatomy(creature), size(figureSize) {}

    /// A line around the figure, where no frost replaces it.
    Color rim = Color::Clear();

private:
    struct MovingLimb {
        const Limb& limb;
        Ref<Object> object;
        float side;  // -1 for the mirrored one of a pair
    };

    void Build();
    SpriteRenderer& AddPart(std::string_view art, int order, const Material& material);

    void EnableStep() override;
    void DrawStep() override;
    void DisableStep() override;

    void Observe(float delta);
    void PoseBody();
    void PoseLimbs();
    void ShowIntent();
    void ShowRim();
    void ShowFlash();

    const Anatomy& anatomy;
    float size;
    Ref<Enemy> enemy;
    Ref<EnemyHealth> health;
    Ref<Object> body, shadow;
    Ref<SpriteRenderer> muzzleGlow;
    Ref<Lane> chargeLane;
    std::vector<Ref<SpriteRenderer>> parts;
    std::vector<MovingLimb> limbs;

    /// What one life remembers from frame to frame.
    struct Motion {
        float age = 0.f;
        float stride = 0.f;  // radians
        Vec2 lastPosition;
        Vec2 velocity;
        float pace = 0.f;    // 1 at its chase speed
        float facing = 1.f;  // follows the mirroring, a little late
        float windUp = 0.f;
        // These jump up and die away.
        float recoil = 0.f;
        float flinch = 0.f;
        float flash = 0.f;
        int lastHealth = 0;
    } motion;
};

}  // namespace content
