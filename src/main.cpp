/*
 * Starts the engine, loads the content, opens the main menu and runs until the app is done.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "content/content.hpp"
#include "engine/app/app.hpp"
#include "engine/scene/scene.hpp"

int main() {
    // The app is built inside the try, so a failed start is reported as well, and the app is
    // already destroyed when the message is printed.
    try {
        engine::App app({.window = engine::WindowMode::Visible,
                         .title = "Defend Valmora",
                         .icon = "menu/app_icon",
                         .audio = true,
                         .seed = std::random_device()(),
                         .online = {engine::BuiltInServerAddress()}});
        content::Load();
        engine::Scene::Load("MainMenu");
        app.LoadPendingScene();
        app.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "Defend Valmora cannot run. " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
