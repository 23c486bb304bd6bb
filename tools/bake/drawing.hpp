/// Checks what the SVG renderer made of a drawing, before it goes into the atlas. A renderer that lacks a part draws
/// a blank picture, or leaves out the drawings that a drawing includes, and still reports success.
#pragma once

#include <filesystem>
#include <string>

#include "image.hpp"

namespace bake {

/// Copies the drawing without the drawings that it includes through `<image href="….svg">`.
void WriteWithoutIncludes(const std::filesystem::path& svg, const std::filesystem::path& copy);

/// Throws an error that names the drawing when its picture is the same as that of its copy without the includes:
/// then none of them rendered.
void RequireIncludes(const std::string& name, const Image& picture, const Image& withoutIncludes);

}  // namespace bake
