// The rights of what the game makes in the player's data folder.
#include <gmock/gmock.h>

#include "engine/online/online.hpp"
#include "engine/os/files.hpp"
#include "game/services/persistent_data.hpp"
#include "support/back_end.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::IsSupersetOf;

/// The names below `top` whose rights are not those of their kind, with the rights they have, and every name seen.
struct Survey {
    std::vector<std::string> wrong, seen;
};

Survey Look(const fs::path& top) {
    Survey survey;
    const auto check = [&](const fs::path& path, fs::perms expected) {
        survey.seen.push_back(path.filename().string());
        const fs::perms rights = fs::status(path).permissions();
        if (rights != expected) survey.wrong.push_back(Format("{} {:o}", path.string(), static_cast<int>(rights)));
    };
    check(top, Files::folderRights);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
        check(entry.path(), entry.is_directory() ? Files::folderRights : Files::fileRights);
    }
    return survey;
}

/// Starts the game on the folder, signs in at the title, keeps a score and leaves.
void Play(
    const fs::path& dataFolder, const std::function<void()>& during = [] {}) {
    support::GameFixture game({.dataFolder = dataFolder});
    game.Enter("MainMenu");
    support::AwaitOnline(game);
    during();
    Leaderboards::AddPlayerScore("Highscore", 1);
    support::AwaitOnline(game);
}

TEST(DataFolder, WhatTheGameMakesThereIsTheUsersAloneHoweverItComesToBeMade) {
    const TemporaryFolder home;
    // Below a share folder that does not exist yet either.
    const fs::path share = home.Path() / "share";
    const fs::path folder = share / "defend-valmora";
    const std::vector<std::string> made = {"share", "defend-valmora", "defend-valmora-persistent-data.json",
                                           "player.token", "online.sqlite"};

    Play(folder);
    Survey first = Look(share);
    EXPECT_THAT(first.wrong, testing::IsEmpty()) << "at a first start";
    EXPECT_THAT(first.seen, IsSupersetOf(made));

    // Deleted during a run, the folder, the save and the token are made again at once; the leaderboard at the next
    // start, since the store does not write into a file that is gone.
    Play(folder, [&] {
        fs::remove_all(share);
        PersistentDataManager::Save(PersistentDataManager::Load());
    });
    EXPECT_THAT(Look(share).wrong, testing::IsEmpty()) << "after the folder was deleted during a run";
    Play(folder);
    Survey again = Look(share);
    EXPECT_THAT(again.wrong, testing::IsEmpty()) << "at the start after";
    EXPECT_THAT(again.seen, IsSupersetOf(made));
}

TEST(DataFolder, FilesWithRightsOfThePlayersChoosingKeepThem) {
    support::GameFixture game;
    PersistentDataManager::Save(PersistentDataManager::Load());
    const fs::perms shared = Files::fileRights | fs::perms::group_read;
    fs::permissions(PersistentDataManager::Path(), shared);

    game.EditSave([](PersistentData& save) { save.difficulty = "Hard"; });
    EXPECT_EQ(fs::status(PersistentDataManager::Path()).permissions(), shared);
    EXPECT_EQ(PersistentDataManager::Load().difficulty, "Hard");
}

}  // namespace
}  // namespace game
