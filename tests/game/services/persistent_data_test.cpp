/*
 * Exercises the save through real files: what a first load creates, how damaged, odd or unreadable
 * files are treated, and what a killed writer leaves behind. Most tests put a text or an odd file
 * at the save's path, load it directly or by entering the main menu, and compare the result with
 * an expected record, the collected warnings and the copies set aside. A load can write too: it
 * creates a missing save and replaces a damaged one, so the order of loads and reads of the file
 * matters.
 */
#include "game/services/persistent_data.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/json.hpp"
#include "engine/os/files.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using Saves = PersistentDataManager;

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, which searches the namespace of the
// record. Inside the unnamed namespace it would not be found, and failures would show raw bytes,
// so the unnamed namespace is closed before it and opened again after it.
void PrintTo(const PersistentData& data, std::ostream* out) {
    const auto list = [](const std::vector<std::string>& texts) {
        std::string joined;
        for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + text;
        return "[" + joined + "]";
    };
    *out << Format("{{dash {}, wins {}, consent {}, {}, music {}, performance {}, tutorial {}, effects {}, {}, v{}}}",
                   data.adaptiveDash, list(data.charactersWithWinOnHard), data.dataAnalysisPermissionGranted,
                   data.difficulty, data.musicVolume, data.performanceMode, data.showTutorial, data.soundEffectVolume,
                   list(data.unlockedWeapons), data.version);
}

namespace {

class SaveFile : public testing::Test, public support::GameFixture {
protected:
    // Reads the file itself without going through a load, so it neither creates nor repairs the
    // save.
    static std::string Text() { return Files::ReadAllText(Saves::Path()); }

    /// The copies that were set aside, by name.
    static std::vector<std::filesystem::path> Kept() {
        std::vector<std::filesystem::path> kept;
        for (const auto& file : std::filesystem::directory_iterator(Saves::Path().parent_path())) {
            if (file.path().string().find("json.damaged") != std::string::npos) kept.push_back(file.path());
        }
        // Directory iteration has no defined order. Sorting by name lets tests take the last copy
        // or match copies by index with the order in which they were made.
        std::ranges::sort(kept);
        return kept;
    }
};

/// Progress in every field, none of it the value of a new save.
PersistentData Progress() {
    return {.adaptiveDash = true,
            .charactersWithWinOnHard = {"Vessamine", "Orrin"},
            .dataAnalysisPermissionGranted = true,
            .difficulty = "Hard",
            .musicVolume = 0.7f,
            .performanceMode = false,
            .showTutorial = false,
            .soundEffectVolume = 0.9f,
            .unlockedWeapons = {"SHURIKEN", "SPEAR"},
            .version = 1};
}

/// `Progress()` as the game writes it, but with `value` as written under `key`.
std::string ProgressWith(std::string_view key, std::string_view value) {
    // Going through a real save gives the text the game's own keys. It also overwrites the save
    // file, so a caller who wants the edited text on disk must write it there after this returns.
    Saves::Save(Progress());
    const Json written = Json::Parse(Files::ReadAllText(Saves::Path()));
    std::string text = "{";
    for (const auto& [name, member] : written.AsObject()) {
        // The value goes in unquoted, so the caller supplies complete JSON: R"("0.5")" becomes a
        // string and 0.5 a number. The size is 1 while only the brace is there, which keeps a
        // comma from coming before the first member.
        text += Format("{}\n    \"{}\": {}", text.size() > 1 ? "," : "", name,
                       name == key ? std::string(value) : member.Dump());
    }
    return text + "\n}\n";
}

// Nothing is on disk at the start, so the first load both returns the values of a new save and
// writes them.
TEST_F(SaveFile, IsCreatedWithItsTenKeysInOrder) {
    const PersistentData fresh = Saves::Load();
    std::string text = Text();
    // Layout is not part of the comparison, only keys, order and values. This works because none
    // of the stored texts contains a space.
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n'; });

    EXPECT_EQ(Saves::Path().filename(), "defend-valmora-persistent-data.json");
    EXPECT_EQ(text, R"({"adaptiveDash":false,"charactersWithWinOnHard":[],"dataAnalysisPermissionGranted":false,)"
                    R"("difficulty":"Easy","musicVolume":0.2,"performanceMode":true,"showTutorial":true,)"
                    R"("soundEffectVolume":0.5,"unlockedWeapons":["SHURIKEN"],"version":1})");
    EXPECT_EQ(Saves::Load(), fresh);
}

TEST_F(SaveFile, FillsMissingKeysAndIgnoresUnknownOnes) {
    PersistentData expected = Saves::Load();
    expected.difficulty = "Hard";
    // A new save has version 1, so a 0 that survives the load shows that a stored value wins over
    // the default.
    expected.version = 0;
    Files::WriteAllText(Saves::Path(), R"({"difficulty": "Hard", "version": 0, "hat": 1})");
    EXPECT_EQ(Saves::Load(), expected);
}

TEST_F(SaveFile, ADamagedOneIsKeptAndTheGameStarts) {
    const PersistentData fresh = Saves::Load();
    // In turn: an empty file, a record cut off after 60 characters, valid JSON that is no object,
    // a field of the wrong type, and a list whose only element is no text.
    const std::vector<std::string> damaged{"", Text().substr(0, 60), "[1]", R"({"musicVolume": "loud"})",
                                           R"({"unlockedWeapons": [3]})"};
    for (const std::string& text : damaged) {
        Files::WriteAllText(Saves::Path(), text);
        Enter("MainMenu");
        EXPECT_TRUE(Files::Exists(Saves::Path())) << text;
        EXPECT_EQ(Saves::Load(), fresh) << text;
    }
    // One warning for each text although the save is loaded again after the menu: the first load
    // puts a readable file in place, so the later one has nothing to report.
    EXPECT_THAT(warnings, testing::AllOf(testing::SizeIs(damaged.size()),
                                         testing::Each(testing::HasSubstr("The save is damaged"))));

    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(Saves::Path().parent_path())) {
        if (file.path().string().find("json.damaged") != std::string::npos) kept.push_back(Files::ReadAllText(file));
    }
    // Each damaged text must survive unchanged in a copy of its own, so a later copy may not
    // overwrite an earlier one.
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SaveFile, AFieldThatDoesNotReadTakesItsNewValueAndTheRestIsKept) {
    const PersistentData fresh = Saves::Load();
    // Maps each key to the change that puts the new save's value into an expected record. A key
    // used in the table below must have an entry here, since the lookup with at() throws
    // otherwise.
    const std::map<std::string, std::function<void(PersistentData&)>> newValue{
        {"adaptiveDash", [&](PersistentData& data) { data.adaptiveDash = fresh.adaptiveDash; }},
        {"charactersWithWinOnHard", [&](PersistentData& data) { data.charactersWithWinOnHard = {}; }},
        {"dataAnalysisPermissionGranted", [&](PersistentData& data) { data.dataAnalysisPermissionGranted = false; }},
        {"difficulty", [&](PersistentData& data) { data.difficulty = fresh.difficulty; }},
        {"musicVolume", [&](PersistentData& data) { data.musicVolume = fresh.musicVolume; }},
        {"performanceMode", [&](PersistentData& data) { data.performanceMode = fresh.performanceMode; }},
        {"showTutorial", [&](PersistentData& data) { data.showTutorial = fresh.showTutorial; }},
        {"soundEffectVolume", [&](PersistentData& data) { data.soundEffectVolume = fresh.soundEffectVolume; }},
        {"unlockedWeapons", [&](PersistentData& data) { data.unlockedWeapons = fresh.unlockedWeapons; }},
        {"version", [&](PersistentData& data) { data.version = fresh.version; }},
    };
    // Each pair is a key and the raw JSON put under it. No conversion is accepted between types: 1
    // is no boolean and "0.5" is no number. For the version, 1.5 fails because it is not whole and
    // 1e10 because it is beyond the 32-bit range.
    const std::vector<std::pair<std::string, std::string>> wrong{
        {"adaptiveDash", "null"},
        {"adaptiveDash", "1"},
        {"adaptiveDash", R"("true")"},
        {"charactersWithWinOnHard", R"("Vessamine")"},
        {"charactersWithWinOnHard", "null"},
        {"charactersWithWinOnHard", "{}"},
        {"dataAnalysisPermissionGranted", "null"},
        {"dataAnalysisPermissionGranted", "0"},
        {"difficulty", "3"},
        {"difficulty", R"(["Hard"])"},
        {"musicVolume", R"("0.5")"},
        {"musicVolume", "null"},
        {"musicVolume", "true"},
        {"performanceMode", "null"},
        {"performanceMode", R"("false")"},
        {"showTutorial", "null"},
        {"showTutorial", "[]"},
        {"soundEffectVolume", R"("loud")"},
        {"soundEffectVolume", "[0.5]"},
        {"unlockedWeapons", R"("SPEAR")"},
        {"unlockedWeapons", "null"},
        {"unlockedWeapons", "[3]"},
        {"version", R"("1")"},
        {"version", "1.5"},
        {"version", "null"},
        {"version", "1e10"},
        {"version", "true"},
    };
    for (const auto& [key, value] : wrong) {
        SCOPED_TRACE(key + ": " + value);
        const std::string text = ProgressWith(key, value);
        Files::WriteAllText(Saves::Path(), text);
        // Cleared in every round so that the exact match below sees the warnings of this value
        // alone.
        warnings.clear();
        Enter("MainMenu");

        // Start from full progress and reset the one field. With musicVolume as "0.5", the volume
        // falls back to 0.2 while the Hard difficulty and the weapons stay.
        PersistentData expected = Progress();
        newValue.at(key)(expected);
        EXPECT_EQ(Saves::Load(), expected);
        ASSERT_THAT(warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr("The save is damaged"),
                                                                  testing::HasSubstr(key + " did not read"))));
        // Stops the test here if no copy was made, because back() on an empty list is undefined.
        ASSERT_FALSE(Kept().empty());
        EXPECT_EQ(Files::ReadAllText(Kept().back()), text);
        // Removing the copy leaves the folder without one for the next round, so the last copy
        // found there belongs to that round.
        std::filesystem::remove(Kept().back());
    }
}

TEST_F(SaveFile, WholeNumbersMayBeWrittenAsDecimalsAndListsLoseOnlyWhatIsNoText) {
    // The version forms 1.0 and 1e0 both read as 1, which progress already holds, so they change
    // nothing. A volume written as 1 reads as 1.0, and the mixed list keeps "Orrin" while 7 and
    // null are dropped.
    const std::vector<std::tuple<std::string, std::string, std::function<void(PersistentData&)>>> edits{
        {"version", "1.0", [](PersistentData&) {}},
        {"version", "1e0", [](PersistentData&) {}},
        {"musicVolume", "1", [](PersistentData& data) { data.musicVolume = 1.f; }},
        {"charactersWithWinOnHard", R"(["Orrin", 7, null])",
         [](PersistentData& data) { data.charactersWithWinOnHard = {"Orrin"}; }},
    };
    for (const auto& [key, value, change] : edits) {
        SCOPED_TRACE(key + ": " + value);
        Files::WriteAllText(Saves::Path(), ProgressWith(key, value));
        PersistentData expected = Progress();
        change(expected);
        EXPECT_EQ(Saves::Load(), expected);
    }
    // Only the list that lost something was set aside, and it did not take the value of a new save.
    EXPECT_EQ(Kept().size(), 1u);
    // A list that keeps part of its content still warns, but the message must not claim that it
    // was replaced by the value of a new save.
    EXPECT_THAT(warnings,
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("charactersWithWinOnHard did not read"),
                                                    testing::Not(testing::HasSubstr("new save")))));
}

TEST_F(SaveFile, UnknownWeaponsAreDroppedAndNoListLeavesEveryAltarLocked) {
    // Names must match exactly, so "shuriken" in small letters counts as unknown. When nothing
    // known is left, as in the first two rows, the list becomes that of a new save; otherwise the
    // known names stay.
    const std::vector<std::pair<std::string, std::vector<std::string>>> lists{
        {"[]", {"SHURIKEN"}},
        {R"(["AXE", "shuriken"])", {"SHURIKEN"}},
        {R"(["AXE", "SPEAR"])", {"SPEAR"}},
        {R"(["FLAMETHROWER", "SCYTHE"])", {"FLAMETHROWER", "SCYTHE"}},
    };
    for (const auto& [list, unlocked] : lists) {
        Files::WriteAllText(Saves::Path(), ProgressWith("unlockedWeapons", list));
        PersistentData expected = Progress();
        expected.unlockedWeapons = unlocked;
        EXPECT_EQ(Saves::Load(), expected) << list;
    }
    const auto replaced = testing::HasSubstr("unlockedWeapons did not read and took the value of a new save");
    // Three warnings for four lists: the last one holds known weapons only and loads silently.
    EXPECT_THAT(warnings, testing::ElementsAre(replaced, replaced,
                                               testing::AllOf(testing::HasSubstr("unlockedWeapons did not read"),
                                                              testing::Not(testing::HasSubstr("new save")))));
}

TEST_F(SaveFile, WhatIsNoSmallRegularFileIsSetAsideAndTheGameStarts) {
    namespace fs = std::filesystem;
    const PersistentData fresh = Saves::Load();
    // Each of these would trouble a plain read: opening a pipe blocks until somebody writes to it,
    // and the link leads to a device that never ends.
    const std::vector<std::pair<fs::file_type, std::function<void(const fs::path&)>>> oddities{
        {fs::file_type::fifo, [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {fs::file_type::symlink, [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {fs::file_type::regular,
         [](const fs::path& path) {
             // The text is valid JSON, padded with 1 << 20 = 1048576 spaces, so its size alone is
             // what gets it set aside.
             Files::WriteAllText(path, R"({"difficulty": "Hard")" + std::string(1 << 20, ' ') + "}");
         }},
    };
    for (const auto& [kind, make] : oddities) {
        // The path must be free first, since neither mkfifo nor create_symlink replaces an
        // existing entry.
        fs::remove(Saves::Path());
        make(Saves::Path());
        Enter("MainMenu");
        EXPECT_EQ(Saves::Load(), fresh);
        // symlink_status does not follow links, so a link still standing at the path would be
        // noticed.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Saves::Path())));
    }

    const std::vector<fs::path> kept = Kept();
    ASSERT_EQ(kept.size(), oddities.size());
    // The kinds are compared with those that were made, which shows that the pipe and the link
    // were moved themselves instead of having their content copied.
    for (std::size_t index = 0; index < kept.size(); ++index) {
        EXPECT_EQ(fs::symlink_status(kept[index]).type(), oddities[index].first) << kept[index];
    }
    EXPECT_THAT(warnings, testing::AllOf(testing::SizeIs(oddities.size()),
                                         testing::Each(testing::HasSubstr("The save is damaged"))));
}

/// A folder in which no file can be made, moved or removed, not even by the superuser, for as long as this lives.
class FrozenFolder {
public:
    // The descriptor stays open for the object's whole life because the destructor needs it to
    // lift the flag. If the open fails it is -1, the first ioctl fails as well, and the folder
    // counts as not frozen.
    explicit FrozenFolder(const std::filesystem::path& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) return;
        // The flags are read first and only this bit is added, so the folder's other attributes
        // stay as they were.
        flags |= FS_IMMUTABLE_FL;
        frozen = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    FrozenFolder(const FrozenFolder&) = delete;
    FrozenFolder& operator=(const FrozenFolder&) = delete;
    // Clears the flag only where the constructor managed to set it. This has to happen before the
    // folder is cleaned up, because nothing in an immutable folder can be removed.
    ~FrozenFolder() {
        int flags = 0;
        if (frozen && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }

    /// Not every file system, nor every user, can freeze a folder.
    bool IsFrozen() const { return frozen; }

private:
    int descriptor;
    bool frozen = false;
};

TEST_F(SaveFile, WhatReadsIsKeptWhereTheDamagedFileCannotBeMovedAside) {
    const std::string text = ProgressWith("musicVolume", R"("0.5")");
    Files::WriteAllText(Saves::Path(), text);
    // Frozen only after the damaged text is written. As a local of the test it is thawed before
    // the fixture is torn down, also when the test is skipped.
    const FrozenFolder folder(Saves::Path().parent_path());
    if (!folder.IsFrozen()) GTEST_SKIP() << "the data folder cannot be frozen here";

    PersistentData expected = Progress();
    expected.musicVolume = 0.2f;
    EXPECT_EQ(Saves::Load(), expected);
    // An immutable folder still lets the content of an existing file be changed, so this shows
    // that the load did not write over the damaged text.
    EXPECT_EQ(Text(), text);
    EXPECT_TRUE(Kept().empty());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr("musicVolume did not read"),
                                                              testing::HasSubstr("stays as it is"))));
}

TEST_F(SaveFile, AnUnreadableOneIsLeftAlone) {
    std::filesystem::create_directories(Saves::Path().parent_path());
    // The save's path becomes a link to its own folder, so it exists but cannot be read as a file.
    std::filesystem::create_directory_symlink(Saves::Path().parent_path(), Saves::Path());
    const PersistentData standIn = Saves::Load();
    Saves::Save(standIn);

    EXPECT_EQ(standIn.difficulty, "Easy");
    EXPECT_TRUE(std::filesystem::is_symlink(Saves::Path()));
    // Two warnings in all, over one load and one save. The link is still in place, so the save did
    // not replace what could not be read.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(SaveFile, AKilledWriterLeavesTheOldRecordOrTheNew) {
    const PersistentData small = Saves::Load();
    PersistentData large = small;
    // The 300 entries make this record much longer than the other, so a mixture of both would not
    // equal either. Repeated names have to survive a load for the comparison to hold.
    large.unlockedWeapons.assign(300, "SPEAR");

    for (unsigned round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child sees 0 here. It alternates between the two records until it is killed and
        // never reaches the code of the parent.
        while (writer == 0) {
            Saves::Save(large);
            Saves::Save(small);
        }
        // The wait grows from 500 to 14930 microseconds over the 40 rounds, so that the kill falls
        // on different moments of a write.
        usleep(500 + round * 370);
        kill(writer, SIGKILL);
        // Waiting for the child makes sure that it has ended before the file is read, and it
        // leaves no zombie behind.
        waitpid(writer, nullptr, 0);
        EXPECT_THAT(Saves::Load(), testing::AnyOf(small, large));
    }
    // A half-written file would have been reported as damaged by one of the loads, so silence is
    // part of the result.
    EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace game
