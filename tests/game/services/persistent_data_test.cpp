#include "game/services/persistent_data.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/os/files.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using Saves = PersistentDataManager;

class SaveFile : public testing::Test, public support::GameFixture {
protected:
    static std::string Text() { return Files::ReadAllText(Saves::Path()); }
};

TEST_F(SaveFile, IsCreatedWithItsTenKeysInOrder) {
    const PersistentData fresh = Saves::Load();
    std::string text = Text();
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
    expected.version = 0;
    Files::WriteAllText(Saves::Path(), R"({"difficulty": "Hard", "version": 0, "hat": 1})");
    EXPECT_EQ(Saves::Load(), expected);
}

TEST_F(SaveFile, ADamagedOneIsKeptAndTheGameStarts) {
    const PersistentData fresh = Saves::Load();
    const std::vector<std::string> damaged{"", Text().substr(0, 60), "[1]", R"({"musicVolume": "loud"})",
                                           R"({"unlockedWeapons": [3]})"};
    for (const std::string& text : damaged) {
        Files::WriteAllText(Saves::Path(), text);
        Enter("MainMenu");
        EXPECT_TRUE(Files::Exists(Saves::Path())) << text;
        EXPECT_EQ(Saves::Load(), fresh) << text;
    }
    EXPECT_THAT(warnings, testing::AllOf(testing::SizeIs(damaged.size()),
                                         testing::Each(testing::HasSubstr("The save is damaged"))));

    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(Saves::Path().parent_path())) {
        if (file.path().string().find("json.damaged") != std::string::npos) kept.push_back(Files::ReadAllText(file));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SaveFile, AnUnreadableOneIsLeftAlone) {
    std::filesystem::create_directories(Saves::Path().parent_path());
    std::filesystem::create_directory_symlink(Saves::Path().parent_path(), Saves::Path());
    const PersistentData standIn = Saves::Load();
    Saves::Save(standIn);

    EXPECT_EQ(standIn.difficulty, "Easy");
    EXPECT_TRUE(std::filesystem::is_symlink(Saves::Path()));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(SaveFile, AKilledWriterLeavesTheOldRecordOrTheNew) {
    const PersistentData small = Saves::Load();
    PersistentData large = small;
    large.unlockedWeapons.assign(300, "SPEAR");

    for (unsigned round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        while (writer == 0) {
            Saves::Save(large);
            Saves::Save(small);
        }
        usleep(500 + round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        EXPECT_THAT(Saves::Load(), testing::AnyOf(small, large));
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace game
