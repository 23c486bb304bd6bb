/// Strict reading of hand-written data. Every complaint names the file and the key, and no key goes unnoticed.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/color.hpp"
#include "engine/core/json.hpp"

namespace engine {

/// Reads one JSON object. A missing key without a fallback, a wrong kind, a value out of range and a key that
/// nobody asked for all throw `JsonError`.
class JsonReader {
public:
    using Visitor = std::function<void(JsonReader&)>;

    /// Parses `text` and hands its top object to `visit`.
    static void Read(const std::string& fileName, std::string_view text, const Visitor& visit);

    bool Has(std::string_view key) const { return json.Find(key) != nullptr; }
    /// In the order of the file, for an object whose keys are data themselves.
    std::vector<std::string> Keys() const;

    bool Bool(std::string_view key, std::optional<bool> fallback = {});
    int Int(std::string_view key, int low, int high, std::optional<int> fallback = {});
    float Float(std::string_view key, float low, float high, std::optional<float> fallback = {});
    std::string String(std::string_view key, std::optional<std::string> fallback = {});
    std::vector<std::string> Strings(std::string_view key);
    /// "#rrggbb" or "#rrggbbaa".
    Color HexColor(std::string_view key, std::optional<Color> fallback = {});

    /// Reads a name and returns `find(name)`. If that throws, the complaint gains this place.
    template <class Find>
    decltype(auto) Lookup(std::string_view key, Find find) {
        const std::string name = String(key);
        try {
            return find(name);
        } catch (const std::exception& error) {
            Fail(key, error.what());
        }
    }

    /// Visits the object under `key`.
    void Nested(std::string_view key, const Visitor& visit);
    /// Visits each object of the list under `key`.
    void Each(std::string_view key, const Visitor& visit);

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

private:
    JsonReader(const Json& object, std::string prefix) : json(object), place(std::move(prefix)) {}

    static void Visit(const Json& object, std::string place, const Visitor& visit);
    const Json& Take(std::string_view key, bool (Json::*isKind)() const, std::string_view kind);

    const Json& json;
    std::string place;
    std::vector<std::string> taken;
};

}  // namespace engine
