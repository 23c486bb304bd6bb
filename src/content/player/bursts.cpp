/*
 * Describes particles as plain values. The basic kinds return fresh settings, and the adjusting
 * functions take a layer by value and return the changed copy, so calls can be nested freely.
 * Nothing exists in the scene until the layers are added to an object, which for a burst happens
 * each time its template builds one.
 */
#include "content/player/bursts.hpp"

namespace content {

ParticleSettings Flash(std::string_view sprite, Color color, float size, float seconds) {
    return {.sprite = Sprites::Get(sprite),
            .material = shining,
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .sizeOverLife = {0.7f, 1.f, 1.05f, 1.05f},
            .colorOverLife = {Color::White(), color, color.WithAlpha(0.f)}};
}

ParticleSettings Mark(std::string_view sprite, Color color, float size, float seconds) {
    ParticleSettings mark = Flash(sprite, color, size, seconds);
    // Additive light cannot show on white, so the shining material is replaced, and the colours
    // below leave out the white start.
    mark.material = Material::Unlit();
    mark.sizeOverLife = {0.8f, 1.f, 0.85f, 0.4f};
    mark.colorOverLife = {color, color, color, color.WithAlpha(0.f)};
    return mark;
}

ParticleSettings Shockwave(Color color, float size, float seconds) {
    ParticleSettings ring = Flash("fx/ring", color, size, seconds);
    // The steps shrink from 0.45 to 0.04, so the ring starts fast and slows towards its full size.
    ring.sizeOverLife = {0.2f, 0.65f, 0.87f, 0.96f, 1.f};
    return ring;
}

ParticleSettings Sparks(Color color, int count, float speed) {
    return {.sprite = Sprites::Get("fx/streak"),
            .material = shining,
            .burst = count,
            .lifetime = {0.18f, 0.34f},
            .speed = {speed * 0.5f, speed},
            .drag = 7.f,
            .size = {0.4f, 0.7f},
            .sizeOverLife = {1.f, 0.9f, 0.2f},
            .colorOverLife = {Color::White(), color, color},
            .stretch = 0.04f};
}

// A count of 0 gives no burst, for callers that set a rate instead. Gravity points upwards here.
ParticleSettings Motes(std::string_view sprite, Color color, int count, float speed, float size) {
    return {.sprite = Sprites::Get(sprite),
            .material = Material::Additive(0.15f),
            .burst = count,
            .lifetime = {0.35f, 0.7f},
            .speed = {speed * 0.3f, speed},
            .drag = 4.f,
            .gravity = {0.f, 5.f},
            .size = {size * 0.5f, size},
            .sizeOverLife = {0.8f, 1.f, 0.6f, 0.f},
            .colorOverLife = {Color::White(), color, color, color},
            .rotation = {-15.f, 15.f}};
}

ParticleSettings At(Vec2 center, ParticleSettings layer) {
    // Only the centre changes; a shape and size set earlier stay.
    layer.shape.center = center;
    return layer;
}

ParticleSettings Tilted(Between<float> degrees, ParticleSettings layer) {
    layer.rotation = degrees;
    return layer;
}

void AddLayers(Object& object, const std::vector<ParticleSettings>& layers) {
    for (const ParticleSettings& layer : layers) object.Add<ParticleSystem>(layer);
}

Template Burst(Symbol name, std::vector<ParticleSettings> layers) {
    // The list must hold at least one layer. The flag has to be set before the layers are moved
    // into the template, which then owns them and can build from them repeatedly.
    layers.front().removeWhenDone = true;
    return {name, [layers = std::move(layers)](Object& burst) { AddLayers(burst, layers); }};
}

}  // namespace content
