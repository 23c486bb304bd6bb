#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "content/input_bindings.hpp"
#include "engine/app/app.hpp"

int main() {
    try {
        engine::App app({.window = engine::WindowMode::Visible,
                         .title = "Defend Valmora",
                         .icon = "menu/app_icon",
                         .audio = true,
                         .seed = std::random_device()()});
        content::DefineInputBindings();
        app.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "Defend Valmora cannot run. " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
