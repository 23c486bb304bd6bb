/// The look of a figure: sets the parameters of the two figure shaders on all its sprites at once, and remembers the
/// values to which a passing effect returns.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

// Holds two separate states: what the sprites show now, changed by the apply methods, and the
// initial values, to which an effect returns by reading a getter and applying the result. Sprites
// are collected once, in Prepare, so one added to the figure later is not reached.
class ShaderManager : public Component {
public:
    /// A fine white outline.
    void initPlayer();
    /// A new random wobble and dissolve pattern.
    void initEnemy();

    // None of these changes the initial values.
    void applyDistorsionScale(float value) { Apply(&Material::distorsionScale, value); }
    void applyDistorsionDirection(Vec2 value) { Apply(&Material::distorsionDirection, value); }
    void applyDistorsionStrength(float value) { Apply(&Material::distorsionStrength, value); }
    void applyOutlineColor(Color value) { Apply(&Material::outlineColor, value); }
    void applyOutlineThickness(float value) { Apply(&Material::outlineThickness, value); }
    void applyHitEffectColor(Color value) { Apply(&Material::hitEffectColor, value); }
    void applyHitEffectAmount(float value) { Apply(&Material::hitEffectAmount, value); }
    void applyDissolveScale(float value) { Apply(&Material::dissolveScale, value); }
    void applyDissolveAmount(float value) { Apply(&Material::dissolveAmount, value); }
    void applyDissolveOutlineThickness(float value) { Apply(&Material::dissolveOutlineThickness, value); }
    void applyDissolveOutlineColor(Color value) { Apply(&Material::dissolveOutlineColor, value); }

    // These getters report the remembered look, not what the sprites show in the middle of an
    // effect.
    float InitialDistorsionScale() const { return initial.distorsionScale; }
    Vec2 InitialDistorsionDirection() const { return initial.distorsionDirection; }
    float InitialDistorsionStrength() const { return initial.distorsionStrength; }
    Color InitialOutlineColor() const { return initial.outlineColor; }
    float InitialOutlineThickness() const { return initial.outlineThickness; }
    Color InitialHitEffectColor() const { return initial.hitEffectColor; }
    float InitialHitEffectAmount() const { return initial.hitEffectAmount; }
    float InitialDissolveScale() const { return initial.dissolveScale; }
    float InitialDissolveAmount() const { return initial.dissolveAmount; }
    float InitialDissolveOutlineThickness() const { return initial.dissolveOutlineThickness; }
    Color InitialDissolveOutlineColor() const { return initial.dissolveOutlineColor; }
    // Changes only the remembered value. The sprites keep their colour until it is applied to
    // them.
    void SetInitialHitEffectColor(Color color) { initial.hitEffectColor = color; }
    void SetInitialHitEffectAmount(float amount) { initial.hitEffectAmount = amount; }

    void Prepare() override;

private:
    // Compared exactly with each sprite's shader name; a sprite with another shader is left alone.
    static constexpr std::array<std::string_view, 2> managedShaderNames{"Sprites/Master", "Sprites/EnemyShader"};

    // The member pointer selects the parameter, so one loop serves every type. Both arguments must
    // agree on the type of the value.
    template <class Value>
    void Apply(Value Material::*parameter, Value value) {
        for (SpriteRenderer* sprite : materials) {
            // Skips a sprite that no longer exists.
            if (sprite) sprite->material.*parameter = value;
        }
    }

    // Replaces all initial values, including a hit effect colour or amount set separately before.
    void StartWith(const Material& look);

    std::vector<Ref<SpriteRenderer>> materials;
    // Holds the defaults of the material until a look is set, which Prepare does only for the
    // player and active enemies.
    Material initial;
};

}  // namespace game
