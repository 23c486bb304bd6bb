#include "drawing.hpp"

#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

namespace bake {

void WriteWithoutIncludes(const std::filesystem::path& svg, const std::filesystem::path& copy) {
    std::ifstream file(svg);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    if (!file) throw std::runtime_error("cannot read " + svg.string());
    static const std::regex include(R"(<image\b[^>]*\bhref="[^"#]+\.svg"[^>]*>)");
    const std::string bare = std::regex_replace(text, include, "");
    if (bare == text) throw std::runtime_error(svg.string() + " includes no drawing");
    if (!(std::ofstream(copy) << bare << std::flush)) throw std::runtime_error("cannot write " + copy.string());
}

void RequireIncludes(const std::string& name, const Image& picture, const Image& withoutIncludes) {
    if (picture.width == withoutIncludes.width && picture.height == withoutIncludes.height &&
        picture.pixels == withoutIncludes.pixels) {
        throw std::runtime_error(name + " rendered without the drawings that it includes");
    }
}

}  // namespace bake
