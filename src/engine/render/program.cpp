/*
 * Builds OpenGL programs from shader files. Each stage gets a head of version and preamble, is
 * compiled and attached by `Attach`, and `Link` then joins the stages. A failed compile or link
 * leaves through `Fail` as an exception, so callers get a linked program or none.
 */
#include "engine/render/program.hpp"

#include <epoxy/gl.h>

#include <array>
#include <stdexcept>

#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"

namespace engine {
namespace {

using InfoLog = std::array<char, 512>;

[[noreturn]] void Fail(const std::string& file, const InfoLog& log) {
    const std::string complaints = log.data();
    // A log without a line break is kept whole, since `find` then gives `npos`.
    throw std::runtime_error("The shader " + file + " is broken: " + complaints.substr(0, complaints.find('\n')));
}

GlObject NewProgram() {
    return {glCreateProgram(), [](GLuint old) { glDeleteProgram(old); }};
}

void Attach(GLuint program, GLenum stage, const std::string& file, const std::string& head) {
    const GlObject shader(glCreateShader(stage), [](GLuint old) { glDeleteShader(old); });
    const std::string source = head + "#line 1\n" + ReadShader(file);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        Fail(file, log);
    }
    // OpenGL keeps an attached shader alive until its program lets go of it, so `shader` may be
    // deleted at the end of this scope.
    glAttachShader(program, shader);
}

void Link(GLuint program, const std::string& file) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        Fail(file, log);
    }
}

}  // namespace

GlObject LinkProgram(const std::string& vertexFile, const std::string& fragmentFile, const std::string& preamble) {
    const std::string head = "#version 330 core\n" + preamble;
    GlObject program = NewProgram();
    Attach(program, GL_VERTEX_SHADER, vertexFile, head);
    Attach(program, GL_FRAGMENT_SHADER, fragmentFile, head);
    // Linking concerns both files, but an error names the fragment file.
    Link(program, fragmentFile);
    return program;
}

GlObject LinkComputeProgram(const std::string& file, const std::string& preamble) {
    GlObject program = NewProgram();
    Attach(program, GL_COMPUTE_SHADER, file, "#version 430 core\n" + preamble);
    Link(program, file);
    return program;
}

std::string ReadShader(const std::string& file) {
    return Files::ReadAllText(Platform::AssetFolder() / "shaders" / file);
}

}  // namespace engine
