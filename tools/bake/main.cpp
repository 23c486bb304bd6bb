/// The art baker, which the build runs. See cmake/bake_art.cmake.
#include <exception>
#include <filesystem>
#include <iostream>

#include "atlas.hpp"
#include "drawing.hpp"
#include "font_sheet.hpp"

namespace {

/// A refused picture is deleted, so that the next build draws it again.
void CheckPicture(const std::string& name, const std::filesystem::path& picture,
                  const std::filesystem::path& withoutIncludes) try {
    const bake::Image image = bake::ReadPng(picture);
    bake::RequireInk(name, image);
    if (!withoutIncludes.empty()) bake::RequireIncludes(name, image, bake::ReadPng(withoutIncludes));
} catch (...) {
    std::filesystem::remove(picture);
    throw;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "font") {
        bake::BakeFont(args[1], args[2], args[3]);
    } else if (args.size() == 3 && args[0] == "bare") {
        bake::WriteWithoutIncludes(args[1], args[2]);
    } else if ((args.size() == 3 || args.size() == 4) && args[0] == "check") {
        CheckPicture(args[1], args[2], args.size() == 4 ? args[3] : "");
    } else if (args.size() > 4 && args[0] == "atlas") {
        bake::BakeAtlas({args.begin() + 4, args.end()}, args[1], args[2], args[3]);
    } else {
        std::cerr << "usage: valmora-bake font TYPEFACE SHEET METRICS\n"
                     "       valmora-bake bare DRAWING COPY_WITHOUT_INCLUDES\n"
                     "       valmora-bake check NAME PICTURE [PICTURE_WITHOUT_INCLUDES]\n"
                     "       valmora-bake atlas SOURCES PICTURES OUTPUT NAME...\n";
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "valmora-bake: " << error.what() << '\n';
    return 1;
}
