/*
 * Finds sprites by binary search in the atlas entries, which must be sorted by name. The handles
 * returned point straight at those entries, so the entries must stay where they are as long as a
 * handle is in use.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/render/atlas.hpp"

namespace engine {
namespace {

// May return the end or an entry with a different name, so each caller checks what it got.
std::vector<Sprite::Entry>::const_iterator FirstNotBefore(std::string_view name) {
    const auto& entries = Atlas::Get().entries;
    return std::ranges::lower_bound(entries, name, {},
                                    [](const auto& entry) -> std::string_view { return entry.name; });
}

}  // namespace

Sprite Sprites::Get(std::string_view name) {
    const auto entry = FirstNotBefore(name);
    if (entry == Atlas::Get().entries.end() || entry->name != name) {
        throw std::runtime_error("There is no sprite \"" + std::string(name) + '"');
    }
    return Sprite(*entry);
}

bool Sprites::Has(std::string_view name) {
    const auto entry = FirstNotBefore(name);
    return entry != Atlas::Get().entries.end() && entry->name == name;
}

std::vector<Sprite> Sprites::StartingWith(std::string_view prefix) {
    std::vector<Sprite> sprites;
    const auto end = Atlas::Get().entries.end();
    // In sorted order all names with a common prefix are neighbours, so the walk can stop at the
    // first that differs.
    for (auto entry = FirstNotBefore(prefix); entry != end && entry->name.starts_with(prefix); ++entry) {
        sprites.emplace_back(*entry);
    }
    return sprites;
}

Sprite Sprites::Square() {
    // Looked up on the first call only. If that throws, the next call tries again.
    static const Sprite sprite = Get("basic/square");
    return sprite;
}

Sprite Sprites::Disc() {
    static const Sprite sprite = Get("basic/disc");
    return sprite;
}

Sprite Sprites::Glow() {
    static const Sprite sprite = Get("basic/glow");
    return sprite;
}

Sprite Sprites::Stroke() {
    static const Sprite sprite = Get("basic/stroke");
    return sprite;
}

}  // namespace engine
