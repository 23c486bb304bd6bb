/*
 * Turns registered builder functions into live objects. Loading only notes a name, and a later
 * build step takes that name, makes it active and runs its builder. Both that step and a direct
 * extension gather the new roots in a temporary scene and wake them together once the builder has
 * returned.
 */
#include "engine/scene/scene.hpp"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/world.hpp"

namespace engine {
namespace {

struct Stage {
    std::map<std::string, Scene::Builder> builders;
    std::string active;
    std::optional<std::string> pending;
    bool unloading = false;
} stage;

}  // namespace

Object& Scene::Add(Symbol name, Vec2 position) {
    return *roots.emplace_back(&World::Get().Create(name, nullptr, position));
}

Object& Scene::Add(const Template& source, Vec2 position) {
    Object& object = Add(source.Name(), position);
    source.BuildInto(object);
    return object;
}

void Scene::Register(const std::string& name, Builder builder) { stage.builders[name] = std::move(builder); }

void Scene::Load(const std::string& name) {
    if (!stage.builders.contains(name)) throw std::out_of_range("no scene named " + name);
    stage.pending = name;
}

void Scene::Extend(const Builder& builder) {
    Scene scene;
    try {
        builder(scene);
    } catch (...) {
        // Nothing has been woken yet, so the roots added so far are removed before the exception
        // goes on.
        for (Object* root : scene.roots) DestroyImmediate(root);
        throw;
    }
    World::Get().Wake(scene.roots);
}

const std::string& Scene::ActiveName() { return stage.active; }
bool Scene::IsLoadPending() { return stage.pending.has_value(); }
bool Scene::IsUnloading() { return stage.unloading; }

void Scene::Unload() {
    stage.unloading = true;
    World::Get().DestroyScene();
    stage.unloading = false;
}

void Scene::BuildPending() {
    // A name must be pending here. It is cleared before the builder runs, so a load requested
    // during the build stays pending.
    stage.active = *std::exchange(stage.pending, std::nullopt);
    Extend(stage.builders.at(stage.active));
}

void Scene::UnloadForGood() {
    stage.unloading = true;
    World::Get().DestroyEverything();
    stage = {};
}

}  // namespace engine
