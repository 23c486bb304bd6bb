#include "game/services/persistent_data.hpp"

#include "engine/core/json.hpp"
#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"
#include "game/prelude.hpp"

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

void Read(const Json& json, bool& flag) { flag = json.AsBool(); }
void Read(const Json& json, int& number) { number = ToInt(static_cast<double>(json.AsInteger())); }
void Read(const Json& json, std::string& text) { text = json.IsNull() ? "" : json.AsString(); }

// An infinity could not be written back.
void Read(const Json& json, float& number) {
    constexpr double largest = std::numeric_limits<float>::max();
    number = static_cast<float>(std::clamp(json.AsNumber(), -largest, largest));
}

void Read(const Json& json, std::vector<std::string>& texts) {
    texts.clear();
    for (const Json& element : json.AsArray()) texts.push_back(element.AsString());
}

/// Missing keys keep what `data` holds, and unknown ones are ignored.
PersistentData Parse(std::string_view text, PersistentData data) {
    const Json record = Json::Parse(text);
    if (!record.IsObject()) throw JsonError("expected an object");
    VisitFields(data, [&](const char* key, auto& field) {
        if (const Json* value = record.Find(key)) Read(*value, field);
    });
    return data;
}

}  // namespace

std::filesystem::path PersistentDataManager::Path() { return Platform::DataFolder() / PERSISTENT_DATA_FILE; }

PersistentData PersistentDataManager::Load() {
    try {
        const PersistentData data = ReadOrMakeWay();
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
        ReadOrMakeWay();
        // Waiting for the disk costs a frame or more, and the menus often save what is there already.
        if (!Files::Exists(Path()) || Files::ReadAllText(Path()) != text) Files::WriteAllText(Path(), text);
    } catch (const FileError& error) {
        Log::Warning(Format("Not saved: {}", error.what()));
    }
}

PersistentData PersistentDataManager::ReadOrMakeWay() {
    try {
        if (Files::Exists(Path())) return Parse(Files::ReadAllText(Path()), CreateNewPersistentData());
    } catch (const JsonError& error) {
        const std::filesystem::path kept = Files::MoveAside(Path(), ".damaged");
        Log::Warning(Format("The save is damaged ({}) and was kept as {}", error.what(), kept.string()));
    }
    return CreateNewPersistentData();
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
