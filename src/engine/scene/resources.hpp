/// Data assets and templates that the game asks for by path or by type. They last as long as the loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.hpp"

namespace engine {

/// Designer data that belongs to no scene.
class Asset : public Tracked {
public:
    /// The last part of its path.
    std::string name;
};

class Resources {
public:
    /// Makes a new asset at a path like "Weapons/Spear".
    template <class T, class... Args>
    static T& Add(std::string_view path, Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *asset;
        Adopt(path, std::move(asset));
        return added;
    }
    static void Adopt(std::string_view path, std::unique_ptr<Asset> asset);

    /// All of that type in a folder and below it, in the order in which they were added.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder = "") {
        std::vector<T*> found;
        for (Asset* asset : Below(folder)) {
            if (T* match = dynamic_cast<T*>(asset)) found.push_back(match);
        }
        return found;
    }

    /// Throws when the path holds nothing of that type.
    template <class T>
    static T& Load(std::string_view path) {
        T* match = dynamic_cast<T*>(At(path));
        if (!match) ThrowMissing(path);
        return *match;
    }

    static void AddTemplate(const std::string& path, Template source);
    static const Template& LoadTemplate(std::string_view path);

    static void Clear();

private:
    static Asset* At(std::string_view path);
    static std::vector<Asset*> Below(std::string_view folder);
    [[noreturn]] static void ThrowMissing(std::string_view path);
};

}  // namespace engine
