/// What the machine can draw. The answers may shape the looks, and never the rules.
#pragma once

#include <string>

namespace engine::Graphics {

/// False when the game runs without a picture.
bool HasContext();
bool HasComputeShaders();
/// The processor stands in for a graphics card, so every pixel and every dispatch is dear.
bool IsSoftware();
/// As the driver names itself; empty without a picture.
std::string RendererName();

}  // namespace engine::Graphics
