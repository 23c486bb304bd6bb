/// Ink in water, for looks only: an incompressible fluid on the graphics card, which carries dye. It fills the unit
/// square around its object, and a `TextureRenderer` on that object shows it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/shader_pass.hpp"
#include "game/prelude.hpp"

namespace game::Fluids {

struct FluidSpawn {
    Vec2 direction;
    Color dye = Color::Black();
    /// In the world at first, and in the object's own square once the fluid has started.
    Vec2 position;
};

class FluidBase : public Component {
public:
    /// In the order of assets/shaders/fluid.comp.
    enum Kernels { Advect, Force, PSetup, PFinish, Jacobi1, Jacobi2 };

    /// The simulation's buffers: pressures and velocities.
    struct VFB {
        std::unique_ptr<RenderTexture> P1, P2, V1, V2, V3;
    };

    /// Cells along a side; it is raised to a multiple of 8.
    int _resolution = 512;
    float _viscosity = 1e-6f;
    float _force = 300.f;
    /// The larger, the smaller each push and each drop of dye.
    float _initialExponent = 200.f;
    /// Shown until the first step. May be empty.
    std::shared_ptr<const RenderTexture> _initial;
    /// Left empty, it becomes as large as the dye buffers.
    std::shared_ptr<RenderTexture> destinationTexture;
    std::string _compute = "fluid.comp";
    std::string _shader = "dye.frag";
    /// Seconds in which the dye fades to a third.
    float dyeLifetime = 5.f;
    /// Above 1 it simulates only every so many physics steps, with dye buffers so many times smaller.
    int coarseness = 1;

    int ThreadCountX() const { return (std::max(_resolution, 8) + 7) / 8; }
    int ThreadCountY() const { return ThreadCountX(); }
    int ResolutionX() const { return ThreadCountX() * 8; }
    int ResolutionY() const { return ThreadCountY() * 8; }
    const VFB& Buffers() const { return _vfb; }

    /// Switches the object off in performance mode and where there are no compute shaders.
    void Prepare() override;
    void PhysicsStep() override;

protected:
    std::vector<FluidSpawn> _spawns;

private:
    /// A size of 0 stands for the simulation's.
    std::unique_ptr<RenderTexture> AllocateBuffer(int componentCount, int width = 0, int height = 0) const;

    void AdvectAndDiffuse(float dt);
    void Push(Vec2 origin);
    void Project();
    void MoveDye(const FluidSpawn& spawn, float dt);
    void Relax(Kernels kernel, const std::string& field, const RenderTexture& result, const RenderTexture& scratch);
    void Dispatch(Kernels kernel) const { kernels->Dispatch(kernel, ThreadCountX(), ThreadCountY()); }

    std::optional<ComputeShader> kernels;
    VFB _vfb;
    std::unique_ptr<RenderTexture> _colorRT1, _colorRT2;
    float _exponent = 0.f;
    std::optional<BlitMaterial> _shaderSheet;
    std::size_t _spawnCount = 0;
    Vec2 lastPosition;
};

}  // namespace game::Fluids
