/*
 * Simulates a fluid on a grid and lets its velocity carry dye into a texture. A simulated step
 * moves and diffuses the velocity, pushes it at one spawn point, removes its divergence and then
 * moves the dye. These stages hand the velocity on through shared buffers, V1 to V2 to V3 and back
 * to V1, so their order is fixed. Subclasses must fill the spawn list before calling Prepare here.
 */
#include "game/arena/fluid_base.hpp"

#include <utility>

#include "engine/os/screen.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/texture_renderer.hpp"
#include "engine/scene/loop.hpp"
#include "game/services/persistent_data.hpp"

namespace game::Fluids {

void FluidBase::Prepare() {
    // Leaves the kernels empty, which also keeps PhysicsStep from touching buffers that were not
    // allocated.
    if (!Graphics::HasComputeShaders() || PersistentDataManager::Load().performanceMode) return Host().SetActive(false);

    // Undoes rotation and scale but not the object's position: the border's object lies on the
    // origin, and the character's only point is its own centre. At scale 40 without rotation, (10,
    // -20) becomes (0.25, -0.5).
    for (FluidSpawn& spawn : _spawns) spawn.position = spawn.position.Rotated(-Host().Rotation()) / Host().WorldScale();
    lastPosition = Host().Position();

    _shaderSheet.emplace(_shader);
    // In the order of the struct: two pressures with one component, then three velocities with
    // two.
    _vfb = {AllocateBuffer(1), AllocateBuffer(1), AllocateBuffer(2), AllocateBuffer(2), AllocateBuffer(2)};
    const int width = Screen::Width() / coarseness, height = Screen::Height() / coarseness;
    _colorRT1 = AllocateBuffer(4, width, height);
    _colorRT2 = AllocateBuffer(4, width, height);

    if (!destinationTexture) {
        destinationTexture =
            std::make_shared<RenderTexture>(_colorRT1->Width(), _colorRT1->Height(), TextureFormat::Bytes4);
    }
    if (_initial) destinationTexture->CopyFrom(*_initial);
    if (auto* renderer = Host().Get<TextureRenderer>()) renderer->texture = destinationTexture;
    kernels.emplace(_compute);
}

std::unique_ptr<RenderTexture> FluidBase::AllocateBuffer(int componentCount, int width, int height) const {
    const TextureFormat format = componentCount == 1   ? TextureFormat::Half1
                                 : componentCount == 2 ? TextureFormat::Half2
                                                       : TextureFormat::Half4;
    return std::make_unique<RenderTexture>(width != 0 ? width : ResolutionX(), height != 0 ? height : ResolutionY(),
                                           format);
}

void FluidBase::PhysicsStep() {
    // An empty spawn list must stop here, since the index below is taken modulo its size.
    // Coarseness must be at least 1.
    if (!kernels || _spawns.empty() || !Loop::IsDrawing() || Time::PhysicsStepCount() % coarseness != 0) return;
    // One simulated step covers the skipped ones too: steps of 0.02 seconds at coarseness 2 give
    // 0.04.
    const float dt = Time::Delta() * static_cast<float>(coarseness);

    // Drawn once per step, so that the push and the dye have the same extent.
    _exponent = Random::Looks().Range(0.8f * _initialExponent, 1.2f * _initialExponent);
    // The points take turns, one to each simulated step.
    const FluidSpawn& spawn = _spawns[_spawnCount];
    _spawnCount = (_spawnCount + 1) % _spawns.size();

    kernels->SetFloat("Time", Time::Now());
    kernels->SetFloat("DeltaTime", dt);
    AdvectAndDiffuse(dt);
    Push(spawn.position);
    Project();
    MoveDye(spawn, dt);
}

/// From V1 to V2.
void FluidBase::AdvectAndDiffuse(float dt) {
    kernels->SetTexture("U_in", *_vfb.V1);
    kernels->SetTexture("W_out", *_vfb.V2);
    Dispatch(Advect);

    const float dx = 1.f / static_cast<float>(ResolutionX());
    // With 512 cells, a step of 0.02 and viscosity 1e-6, alpha is about 191 and beta 195. Lower
    // viscosity raises alpha, which ties each cell more closely to its old value.
    const float alpha = dx * dx / (dt * _viscosity);
    kernels->SetFloat("Alpha", alpha);
    kernels->SetFloat("Beta", alpha + 4.f);
    // The relaxation overwrites V2 but needs the undiffused velocity unchanged in every pass, so
    // V1 keeps a copy.
    _vfb.V1->CopyFrom(*_vfb.V2);
    kernels->SetTexture("B2_in", *_vfb.V1);
    Relax(Jacobi2, "X2", *_vfb.V2, *_vfb.V3);
}

/// From V2 to V3.
void FluidBase::Push(Vec2 origin) {
    kernels->SetVector("ForceOrigin", origin);
    kernels->SetFloat("ForceExponent", _exponent);
    // Direction and strength are both random. With a force of 300 the length is at most 7.5.
    kernels->SetVector("ForceVector", Random::Looks().InsideUnitCircle() * _force * 0.025f);
    kernels->SetTexture("W_in", *_vfb.V2);
    kernels->SetTexture("W_out", *_vfb.V3);
    Dispatch(Force);
}

/// From V3 to V1, without what would flow out of or into any cell. V2 holds that divergence afterwards.
void FluidBase::Project() {
    kernels->SetTexture("W_in", *_vfb.V3);
    kernels->SetTexture("DivW_out", *_vfb.V2);
    kernels->SetTexture("P_out", *_vfb.P1);
    Dispatch(PSetup);

    const float dx = 1.f / static_cast<float>(ResolutionX());
    kernels->SetFloat("Alpha", -dx * dx);
    kernels->SetFloat("Beta", 4.f);
    kernels->SetTexture("B1_in", *_vfb.V2);
    // Solves for the pressure whose gradient cancels the divergence. V2 is its fixed right-hand
    // side and must not serve as scratch.
    Relax(Jacobi1, "X1", *_vfb.P1, *_vfb.P2);

    kernels->SetTexture("P_in", *_vfb.P1);
    kernels->SetTexture("U_out", *_vfb.V1);
    Dispatch(PFinish);
}

// Each pass reads one buffer and writes the other. The first writes to scratch and the fortieth to
// `result`, so the count must stay even for the answer to end up where callers read it.
void FluidBase::Relax(Kernels kernel, const std::string& field, const RenderTexture& result,
                      const RenderTexture& scratch) {
    constexpr int iterations = 40;
    const RenderTexture *from = &result, *to = &scratch;
    for (int i = 0; i < iterations; ++i) {
        kernels->SetTexture(field + "_in", *from);
        kernels->SetTexture(field + "_out", *to);
        Dispatch(kernel);
        std::swap(from, to);
    }
}

void FluidBase::MoveDye(const FluidSpawn& spawn, float dt) {
    const Vec2 moved = Host().Position() - std::exchange(lastPosition, Host().Position());
    _shaderSheet->SetVector("_Dye", spawn.dye);
    _shaderSheet->SetVector("_ForceOrigin", spawn.position);
    _shaderSheet->SetFloat("_ForceExponent", _exponent);
    _shaderSheet->SetTexture("_VelocityField", *_vfb.V1);
    _shaderSheet->SetFloat("_DeltaTime", dt);
    // An exponential keeps the fade independent of step length: two steps of 0.02 leave as much
    // dye as one of 0.04.
    _shaderSheet->SetFloat("_Fade", 1.f - std::exp(-dt / dyeLifetime));
    // The object's own movement since the last simulated step, turned into its local square, lets
    // the dye trail behind.
    _shaderSheet->SetVector("_Drift", Host().LocalToWorld().Inverse().Vector(moved));
    _shaderSheet->Blit(*_colorRT1, *_colorRT2);
    // The same old dye is drawn a second time for display. The destination is not read back, so
    // its coarser format does not build up errors in the dye.
    _shaderSheet->Blit(*_colorRT1, *destinationTexture);
    // The new dye becomes the source of the next step.
    std::swap(_colorRT1, _colorRT2);
}

}  // namespace game::Fluids
