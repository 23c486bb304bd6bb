/*
 * Finds the sprites of a figure that use a managed shader and gives the figure its starting look,
 * which depends on whether it is the player or an active enemy. The look is both remembered as the
 * initial values and written to the sprites. Any other object keeps the materials it came with.
 */
#include "game/actors/shader_manager.hpp"

#include "game/actors/player_tag.hpp"
#include "game/services/enemy_helper.hpp"

namespace game {

void ShaderManager::Prepare() {
    // The sprites must be gathered before a look is applied, since the apply methods reach only
    // those in the list.
    Host().ForEachInChildren<SpriteRenderer>([this](SpriteRenderer& sprite) {
        if (std::ranges::count(managedShaderNames, sprite.material.shaderName) > 0) materials.emplace_back(sprite);
    });

    if (IsPlayer(Host())) {
        initPlayer();
    } else if (EnemyHelper::IsActiveEnemy(Host())) {
        initEnemy();
    }
}

void ShaderManager::initPlayer() { StartWith({.outlineColor = Color::White(), .outlineThickness = 0.01f}); }

void ShaderManager::initEnemy() {
    RandomStream& random = Random::Looks();
    const auto drift = [&random] { return static_cast<float>(random.Range(-1, 1)); };
    StartWith({.distorsionScale = random.Range(1.f, 3.f),
               .distorsionDirection = {drift(), drift()},
               .distorsionStrength = random.Range(0.01f, 0.03f),
               .outlineColor = Color::Black(),
               .dissolveScale = random.Range(40.f, 80.f),
               .dissolveOutlineThickness = 0.02f});
}

void ShaderManager::StartWith(const Material& look) {
    // Parameters are written one by one because assigning the whole material would also replace
    // each sprite's shader name. A parameter added to the look needs its own line here.
    initial = look;
    applyDistorsionScale(look.distorsionScale);
    applyDistorsionDirection(look.distorsionDirection);
    applyDistorsionStrength(look.distorsionStrength);
    applyOutlineColor(look.outlineColor);
    applyOutlineThickness(look.outlineThickness);
    applyHitEffectColor(look.hitEffectColor);
    applyHitEffectAmount(look.hitEffectAmount);
    applyDissolveScale(look.dissolveScale);
    applyDissolveAmount(look.dissolveAmount);
    applyDissolveOutlineThickness(look.dissolveOutlineThickness);
    applyDissolveOutlineColor(look.dissolveOutlineColor);
}

}  // namespace game
