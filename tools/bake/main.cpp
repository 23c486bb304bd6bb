/// The art baker, which the build runs. See cmake/bake_art.cmake.
#include <exception>
#include <iostream>

#include "atlas.hpp"
#include "font_sheet.hpp"

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == "font") {
        bake::BakeFont(args[1], args[2], args[3]);
    } else if (args.size() > 4 && args[0] == "atlas") {
        bake::BakeAtlas({args.begin() + 4, args.end()}, args[1], args[2], args[3]);
    } else {
        std::cerr << "usage: valmora-bake font TYPEFACE SHEET METRICS\n"
                     "       valmora-bake atlas SOURCES PICTURES OUTPUT NAME...\n";
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "valmora-bake: " << error.what() << '\n';
    return 1;
}
