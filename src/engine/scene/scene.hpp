/// Scenes by name. A scene is a function that adds objects; they all sleep until it returns, and are then created and
/// enabled in the order in which they were added.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/template.hpp"

namespace engine {

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    Object& Add(Symbol name, Vec2 position = {});
    Object& Add(const Template& source, Vec2 position = {});

    /// Replaces an earlier scene of that name.
    static void Register(const std::string& name, Builder builder);
    /// Takes effect after the frame. An unknown name throws.
    static void Load(const std::string& name);
    /// Adds to the active scene at once.
    static void Extend(const Builder& builder);

    /// Already the new name while a scene is being built.
    static const std::string& ActiveName();
    static bool IsLoadPending();
    /// True while the old scene is disabled and destroyed.
    static bool IsUnloading();

private:
    friend class Loop;

    Scene() = default;

    static void Unload();
    static void BuildPending();
    static void UnloadForGood();

    std::vector<Object*> roots;
};

}  // namespace engine
