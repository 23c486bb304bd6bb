/*
 * Runs compute and blit shaders whose parameters are set by name. On construction a linked program
 * is asked for its active uniforms, and each use looks those up among the stored values and
 * uploads them. Parameters therefore have to be set before a dispatch or a blit, while a stored
 * name that the program lacks is never looked at. All kernels of one compute shader share the same
 * values.
 */
#include "engine/render/shader_pass.hpp"

#include <epoxy/gl.h>

#include <array>
#include <sstream>
#include <stdexcept>

#include "engine/render/program.hpp"

namespace engine {

ShaderParameters::Program::Program(GlObject linked) : program(std::move(linked)) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), name.size(), nullptr, &size, &type, name.data());
        // An image uniform counts as one that the shader writes, and `Use` binds it differently
        // from a sampled texture.
        uniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type == GL_IMAGE_2D});
    }
}

void ShaderParameters::Use(const Program& program) const {
    glUseProgram(program.program);
    // Images and sampled textures draw from one counter, so a texture, an image and another
    // texture get units 0, 1 and 2.
    GLint unit = 0;
    for (const Program::Uniform& uniform : program.uniforms) {
        const auto found = values.find(uniform.name);
        if (found == values.end()) throw std::logic_error("The shader parameter " + uniform.name + " was never set");

        if (const auto* number = std::get_if<float>(&found->second)) {
            glUniform1f(uniform.location, *number);
        } else if (const auto* vector = std::get_if<Color>(&found->second)) {
            glUniform4f(uniform.location, vector->r, vector->g, vector->b, vector->a);
        } else {
            const RenderTexture& texture = *std::get<const RenderTexture*>(found->second);
            if (uniform.written) {
                glBindImageTexture(unit, texture.GlName(), 0, GL_FALSE, 0, GL_WRITE_ONLY, texture.GlFormat());
            } else {
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, texture.GlName());
            }
            glUniform1i(uniform.location, unit++);
        }
    }
    // The loop may leave a higher unit active, and a later bind that names no unit would land
    // there.
    glActiveTexture(GL_TEXTURE0);
}

ComputeShader::ComputeShader(const std::string& file) {
    std::istringstream words(ReadShader(file));
    // The file is compiled once for each `#ifdef KERNEL_...` found, with just that name defined. A
    // second `#ifdef` of the same name would add another kernel and shift the numbers after it.
    for (std::string previous, word; words >> word; previous = word) {
        if (previous == "#ifdef" && word.starts_with("KERNEL_")) {
            kernels.emplace_back(LinkComputeProgram(file, "#define " + word + '\n'));
        }
    }
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY) const {
    Use(kernels.at(static_cast<std::size_t>(kernel)));
    glDispatchCompute(static_cast<GLuint>(groupsX), static_cast<GLuint>(groupsY), 1);
    // Image writes are not ordered with later commands by themselves. Without this, sampling,
    // image access, uploads or rendering could still meet the old pixels.
    glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_TEXTURE_UPDATE_BARRIER_BIT |
                    GL_FRAMEBUFFER_BARRIER_BIT);
}

BlitMaterial::BlitMaterial(const std::string& file) : program(LinkProgram("blit.vert", file)) {}

void BlitMaterial::Blit(const RenderTexture& source, RenderTexture& destination) {
    SetTexture("source", source);
    destination.BindAsTarget();
    Use(program);
    // The draw reads no vertex buffers, so blit.vert has to make its three positions without
    // attributes. A core profile still demands a bound vertex array.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
