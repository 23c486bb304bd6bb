/// The pixels of a drawn frame.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

class Screenshot {
public:
    /// Reads what was drawn last. Needs the OpenGL context.
    static Screenshot Take();

    /// From the bottom left.
    Color At(int x, int y) const;
    void SavePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;

private:
    /// Rows from the bottom.
    std::vector<unsigned char> rgb;
};

}  // namespace engine
