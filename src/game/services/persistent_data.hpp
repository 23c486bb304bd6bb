/// The save file: the player's settings and progress. There is no cache; every writer loads, changes and saves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct PersistentData {
    bool operator==(const PersistentData&) const = default;

    bool adaptiveDash = false;
    /// Despite its name, a win on any difficulty enters this list.
    std::vector<std::string> charactersWithWinOnHard;
    bool dataAnalysisPermissionGranted = false;
    std::string difficulty;
    float musicVolume = 0.f;
    bool performanceMode = true;
    bool showTutorial = false;
    float soundEffectVolume = 0.f;
    std::vector<std::string> unlockedWeapons;
    int version = 0;
};

/// Neither operation throws: trouble with the file is logged and the game goes on.
class PersistentDataManager {
public:
    /// A missing file is created. A damaged one is moved aside and replaced by what of it reads, the rest taking the
    /// values of a new save.
    static PersistentData Load();
    /// After a crash the file holds either the old record or the new one.
    static void Save(const PersistentData& data);

    static std::filesystem::path Path();

private:
    static constexpr int CURRENT_VERSION = 1;
    static constexpr const char* PERSISTENT_DATA_FILE = "defend-valmora-persistent-data.json";
    /// A save is a few hundred bytes; anything much larger was never written by the game.
    static constexpr std::size_t LARGEST_FILE = 1 << 20;

    static PersistentData CreateNewPersistentData();
    static PersistentData Migrate(PersistentData data);
    /// Moves a damaged file aside. Where it cannot be moved, it throws `FileError` with `mustMakeWay`, and otherwise
    /// leaves the file where it is and returns what of it reads.
    static PersistentData ReadOrMakeWay(bool mustMakeWay);
};

}  // namespace game
