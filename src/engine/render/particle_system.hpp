/// Sparks, smoke and motes. A particle's whole life is a formula of its age, worked out only when it is drawn, so an
/// effect takes no step of the loop and the rules see the same whether or not anything is drawn.
#pragma once

#include <vector>

#include "engine/core/affine.hpp"
#include "engine/render/particle_settings.hpp"

namespace engine {

/// `Play`, `Stop` and `Clear` also reach the systems on the objects below, so an effect can have several layers.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(const ParticleSettings& settings)
        : Renderer(settings.sorting, settings.material), settings(settings) {}

    /// Starts over. Particles that are already flying go on.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    void Clear();

    /// Between `Play` and either `Stop` or the end of a system that does not loop.
    bool IsPlaying() const;
    /// The duration plus the longest lifetime.
    float TotalDuration() const { return settings.duration + settings.lifetime.max; }

    /// Its sorting and material are only the first values of the renderer's own.
    ParticleSettings settings;

private:
    struct Particle {
        Vec2 start, velocity;
        float birth, lifetime, size, rotation, spin, phase;
        Color color;
    };

    void EnableStep() override;
    void DisableStep() override;
    void Submit(DrawQueue& queue) override;
    void Draw(DrawList& list, int part) const override;

    void PlayAlone();
    void StopAlone();
    void RemoveAfter(float emission);
    void EmitUpTo(float now);
    void Emit(float birth, const Affine& emitter);

    std::vector<Particle> particles;
    bool playing = false;
    bool burstDue = false;
    float startTime = 0.f;
    float stopTime = 0.f;
    float nextBirth = 0.f;
    /// Where the emitter was at the last drawing, and when.
    Affine drawnAt;
    float drawnTime = 0.f;
    bool drawnBefore = false;
};

}  // namespace engine
