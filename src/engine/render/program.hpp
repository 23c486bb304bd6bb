/// Compiles and links shaders from the files of assets/shaders, which leave out their `#version` line.
#pragma once

#include <string>

#include "engine/render/gl_object.hpp"

namespace engine {

/// `preamble` goes before each file's text. Both throw with the file's name and the compiler's first complaint.
GlObject LinkProgram(const std::string& vertexFile, const std::string& fragmentFile, const std::string& preamble = {});
GlObject LinkComputeProgram(const std::string& file, const std::string& preamble);

std::string ReadShader(const std::string& file);

}  // namespace engine
