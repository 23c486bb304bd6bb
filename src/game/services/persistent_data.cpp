#include "game/services/persistent_data.hpp"

#include <cmath>
#include <type_traits>

#include "engine/core/json.hpp"
#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"
#include "game/prelude.hpp"
#include "game/services/weapon_type.hpp"

namespace game {
namespace {

/// Calls `visit(key, field)` in the order of the file.
void VisitFields(auto& data, auto visit) {
    visit("adaptiveDash", data.adaptiveDash);
    visit("charactersWithWinOnHard", data.charactersWithWinOnHard);
    visit("dataAnalysisPermissionGranted", data.dataAnalysisPermissionGranted);
    visit("difficulty", data.difficulty);
    visit("musicVolume", data.musicVolume);
    visit("performanceMode", data.performanceMode);
    visit("showTutorial", data.showTutorial);
    visit("soundEffectVolume", data.soundEffectVolume);
    visit("unlockedWeapons", data.unlockedWeapons);
    visit("version", data.version);
}

Json ToJson(const auto& plain) { return plain; }
Json ToJson(const std::vector<std::string>& texts) { return Json::Array(texts.begin(), texts.end()); }

// Each of these reads a value into its field and tells whether all of it read. A value that does not read leaves the
// field as it was.

bool Read(const Json& json, bool& flag) {
    if (!json.IsBool()) return false;
    flag = json.AsBool();
    return true;
}

// A hand edit may well write 1 as 1.0 or 1e0.
bool Read(const Json& json, int& number) {
    if (!json.IsNumber()) return false;
    const double value = json.AsNumber();
    if (value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return false;
    }
    number = static_cast<int>(value);
    return true;
}

bool Read(const Json& json, std::string& text) {
    if (!json.IsString() && !json.IsNull()) return false;
    text = json.IsNull() ? "" : json.AsString();
    return true;
}

// An infinity could not be written back.
bool Read(const Json& json, float& number) {
    if (!json.IsNumber()) return false;
    constexpr double largest = std::numeric_limits<float>::max();
    number = static_cast<float>(std::clamp(json.AsNumber(), -largest, largest));
    return true;
}

/// Keeps the texts of a list that holds something else as well.
bool Read(const Json& json, std::vector<std::string>& texts) {
    if (!json.IsArray()) return false;
    texts.clear();
    for (const Json& element : json.AsArray()) {
        if (element.IsString()) texts.push_back(element.AsString());
    }
    return texts.size() == json.AsArray().size();
}

struct Parsed {
    PersistentData data;
    /// The keys whose value did not read, and which took the value of a new save.
    std::vector<std::string> replaced;
    /// The lists of which only a part read, and which kept that part.
    std::vector<std::string> trimmed;
};

/// A list without a known weapon would lock every altar, and no run could start.
void KeepKnownWeapons(Parsed& parsed, const std::vector<std::string>& fallback) {
    const std::string key = "unlockedWeapons";
    std::vector<std::string>& names = parsed.data.unlockedWeapons;
    const bool allKnown = std::erase_if(names, [](const std::string& name) { return !FindWeaponType(name); }) == 0;
    const auto noted = [&key](const std::vector<std::string>& keys) { return std::ranges::count(keys, key) > 0; };
    if (names.empty()) {
        names = fallback;
        std::erase(parsed.trimmed, key);
        if (!noted(parsed.replaced)) parsed.replaced.push_back(key);
    } else if (!allKnown && !noted(parsed.trimmed)) {
        parsed.trimmed.push_back(key);
    }
}

/// Missing keys keep what `data` holds, and unknown ones are ignored. Throws `JsonError` when there is no object.
Parsed Parse(std::string_view text, PersistentData data) {
    const Json record = Json::Parse(text);
    if (!record.IsObject()) throw JsonError("expected an object");
    Parsed parsed{data, {}, {}};
    VisitFields(parsed.data, [&](const char* key, auto& field) {
        const Json* value = record.Find(key);
        if (!value || Read(*value, field)) return;
        constexpr bool isList = std::is_same_v<std::remove_cvref_t<decltype(field)>, std::vector<std::string>>;
        (isList && value->IsArray() ? parsed.trimmed : parsed.replaced).emplace_back(key);
    });
    KeepKnownWeapons(parsed, data.unlockedWeapons);
    return parsed;
}

/// As "a, b did not read and took the value of a new save; c did not read in full and kept what did".
std::string Described(const Parsed& parsed) {
    const auto listed = [](const std::vector<std::string>& keys, std::string_view fate) {
        std::string text;
        for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
        return text.empty() ? text : text + std::string(fate);
    };
    const std::string replaced = listed(parsed.replaced, " did not read and took the value of a new save"),
                      trimmed = listed(parsed.trimmed, " did not read in full and kept what did");
    return replaced + (replaced.empty() || trimmed.empty() ? "" : "; ") + trimmed;
}

}  // namespace

std::filesystem::path PersistentDataManager::Path() { return Platform::DataFolder() / PERSISTENT_DATA_FILE; }

PersistentData PersistentDataManager::Load() {
    try {
        const PersistentData data = ReadOrMakeWay(false);
        if (!Files::Exists(Path())) Save(data);
        return data.version < CURRENT_VERSION ? Migrate(data) : data;
    } catch (const FileError& error) {
        Log::Warning(Format("Playing without the save: {}", error.what()));
        return CreateNewPersistentData();
    }
}

void PersistentDataManager::Save(const PersistentData& data) {
    Json::Members members;
    VisitFields(data, [&](const char* key, const auto& field) { members.emplace_back(key, ToJson(field)); });
    const std::string text = Json(std::move(members)).Pretty() + '\n';

    try {
        // A file that cannot be read may hold progress that `data` knows nothing of, so it is never replaced.
        ReadOrMakeWay(true);
        // Waiting for the disk costs a frame or more, and the menus often save what is there already.
        if (!Files::Exists(Path()) || Files::ReadSmallFile(Path(), LARGEST_FILE) != text) {
            Files::WriteAllText(Path(), text);
        }
    } catch (const FileError& error) {
        Log::Warning(Format("Not saved: {}", error.what()));
    }
}

PersistentData PersistentDataManager::ReadOrMakeWay(bool mustMakeWay) {
    if (!Files::Exists(Path())) return CreateNewPersistentData();
    Parsed parsed{CreateNewPersistentData(), {}, {}};
    std::string problem;
    try {
        parsed = Parse(Files::ReadSmallFile(Path(), LARGEST_FILE), parsed.data);
        problem = Described(parsed);
        if (problem.empty()) return parsed.data;
    } catch (const JsonError& error) {
        problem = error.what();
    } catch (const OddFile& error) {
        problem = error.what();
    }
    // The file as it was, for whoever wants back what did not read.
    try {
        const std::filesystem::path kept = Files::MoveAside(Path(), ".damaged");
        Log::Warning(Format("The save is damaged ({}) and was kept as {}", problem, kept.string()));
    } catch (const FileError& error) {
        if (mustMakeWay) throw;
        // As in a read-only folder, where nothing can be saved either: the file stays as it is.
        Log::Warning(Format("The save is damaged ({}) and stays as it is. {}", problem, error.what()));
    }
    return parsed.data;
}

PersistentData PersistentDataManager::CreateNewPersistentData() {
    return {.difficulty = "Easy",
            .musicVolume = 0.2f,
            .performanceMode = true,
            .showTutorial = true,
            .soundEffectVolume = 0.5f,
            .unlockedWeapons = {"SHURIKEN"},
            .version = 1};
}

// Waits for the day when the current version is 2.
PersistentData PersistentDataManager::Migrate(PersistentData data) {
    if (data.version == 1) {
        data.musicVolume = 1.f;
        data.version = 2;
    }
    return data;
}

}  // namespace game
