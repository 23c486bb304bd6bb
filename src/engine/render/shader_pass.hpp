/// Shaders that game code drives itself, by the names of their parameters. They may only exist while something is
/// drawn. A texture must outlive every use of the parameter that it is set to.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/render/render_texture.hpp"

namespace engine {

/// A parameter keeps its value until it is set again. One that a shader does not use is ignored.
class ShaderParameters {
public:
    void SetFloat(const std::string& name, float value) { values[name] = value; }
    void SetVector(const std::string& name, Vec2 value) { values[name] = Color{value.x, value.y, 0.f, 0.f}; }
    void SetVector(const std::string& name, Color value) { values[name] = value; }
    void SetTexture(const std::string& name, const RenderTexture& texture) { values[name] = &texture; }

protected:
    struct Program {
        struct Uniform {
            std::string name;
            int location;
            bool written;
        };

        explicit Program(GlObject linked);

        GlObject program;
        std::vector<Uniform> uniforms;
    };

    /// Throws when the program needs a parameter that was never set.
    void Use(const Program& program) const;

private:
    std::map<std::string, std::variant<float, Color, const RenderTexture*>> values;
};

/// A file with one `#ifdef KERNEL_<name>` section for each kernel. Kernels are numbered in the order of the file.
class ComputeShader : public ShaderParameters {
public:
    /// Needs `Graphics::HasComputeShaders`.
    explicit ComputeShader(const std::string& file);

    /// Whatever follows sees what the kernel wrote.
    void Dispatch(int kernel, int groupsX, int groupsY) const;

private:
    std::vector<Program> kernels;
};

/// A fragment shader that makes one texture from another, which it knows as `source`.
class BlitMaterial : public ShaderParameters {
public:
    explicit BlitMaterial(const std::string& file);

    void Blit(const RenderTexture& source, RenderTexture& destination);

private:
    Program program;
    GlObject noVertices = GlObject::VertexArray();
};

}  // namespace engine
