/*
 * Finds Material's fields by their shader names, with one table for each value type. Setters and
 * getters share the same lookup, so they accept the same names. A name counts only for its own
 * type: SetFloat throws on "_Color".
 */
#include "engine/render/material.hpp"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

template <class T>
struct Parameter {
    std::string_view name;
    // A pointer to member picks a field without an object, so one constant table serves all
    // materials.
    T Material::*field;
};

// Fields without an entry, such as `lit`, `additive`, `sway` and `hitEffectLimit`, can't be
// reached by name.
constexpr Parameter<float> floats[] = {
    {"_HitEffectAmount", &Material::hitEffectAmount},
    {"_DissolveAmount", &Material::dissolveAmount},
    {"_DissolveScale", &Material::dissolveScale},
    {"_DissolveOutlineThickness", &Material::dissolveOutlineThickness},
    {"_DistorsionScale", &Material::distorsionScale},
    {"_DistorsionStrength", &Material::distorsionStrength},
    {"_OutlineThickness", &Material::outlineThickness},
};
constexpr Parameter<Vec2> vectors[] = {{"_DistorsionDirection", &Material::distorsionDirection}};
constexpr Parameter<Color> colors[] = {
    {"_HitEffectColor", &Material::hitEffectColor},
    {"_DissolveOutlineColor", &Material::dissolveOutlineColor},
    {"_OutlineColor", &Material::outlineColor},
    {"_Color", &Material::color},
};

template <class T, std::size_t count>
T Material::*Find(const Parameter<T> (&parameters)[count], std::string_view name) {
    for (const Parameter<T>& parameter : parameters) {
        if (parameter.name == name) return parameter.field;
    }
    throw std::invalid_argument("The sprite shaders have no parameter \"" + std::string(name) + "\" of this kind");
}

}  // namespace

// The found member is applied to this object: "_HitEffectAmount" with 0.5 writes 0.5 to its own
// `hitEffectAmount`.
void Material::SetFloat(std::string_view name, float value) { this->*Find(floats, name) = value; }
void Material::SetVector(std::string_view name, Vec2 value) { this->*Find(vectors, name) = value; }
void Material::SetColor(std::string_view name, Color value) { this->*Find(colors, name) = value; }
float Material::GetFloat(std::string_view name) const { return this->*Find(floats, name); }
Vec2 Material::GetVector(std::string_view name) const { return this->*Find(vectors, name); }
Color Material::GetColor(std::string_view name) const { return this->*Find(colors, name); }

}  // namespace engine
