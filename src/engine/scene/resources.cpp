/*
 * Keeps assets in a list that owns them in the order of adding, and in a map from path to plain
 * pointer for lookup. Adopting fills both, loading by path reads the map, and loading by folder
 * scans the list. Templates are wrapped in an asset type and take the same route.
 */
#include "engine/scene/resources.hpp"

#include <map>
#include <stdexcept>

#include "engine/core/format.hpp"

namespace engine {
namespace {

struct Entry {
    std::string path;
    std::unique_ptr<Asset> asset;
};

struct TemplateAsset : Asset {
    Template source;
};

std::vector<Entry> entries;
std::map<std::string, Asset*, std::less<>> byPath;

}  // namespace

void Resources::Adopt(std::string_view path, std::unique_ptr<Asset> asset) {
    if (!byPath.emplace(path, asset.get()).second) throw std::invalid_argument(Format("\"{}\" exists twice", path));
    // "Weapons/Spear" gives "Spear". Without a slash, npos + 1 wraps to 0 and the whole path is
    // the name.
    asset->name = path.substr(path.rfind('/') + 1);
    entries.push_back({std::string(path), std::move(asset)});
}

void Resources::AddTemplate(const std::string& path, Template source) {
    Add<TemplateAsset>(path).source = std::move(source);
}

const Template& Resources::LoadTemplate(std::string_view path) { return Load<TemplateAsset>(path).source; }

void Resources::Clear() {
    byPath.clear();
    entries.clear();
}

Asset* Resources::At(std::string_view path) {
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : found->second;
}

std::vector<Asset*> Resources::Below(std::string_view folder) {
    // The added slash keeps "Weapons" from matching "WeaponsOld/Axe".
    const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
    std::vector<Asset*> assets;
    for (const Entry& entry : entries) {
        if (entry.path.starts_with(prefix)) assets.push_back(entry.asset.get());
    }
    return assets;
}

void Resources::ThrowMissing(std::string_view path) { throw std::out_of_range(Format("no resource \"{}\"", path)); }

}  // namespace engine
