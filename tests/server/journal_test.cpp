// The server's journal belongs to the file it opened: an operator who puts another file in its place gets that file
// served as it is, and a journal left beside no file is kept for the operator to decide on.
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/online/database.hpp"
#include "engine/os/files.hpp"
#include "support/back_end.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace support;
using namespace testing;

void AddPlayersWithScores(BackEnd& backEnd, int count) {
    const auto service = backEnd.Connect();
    for (int i = 0; i < count; ++i) service->AddScore(service->CreatePlayer().token, "Highscore", i, {});
}

int ScoreCount(BackEnd& backEnd) {
    return std::ssize(backEnd.Connect()->TopScores("Highscore", {.limit = 100}).results);
}

TEST(Server, ServesABackupPutInPlaceOfItsFileExactlyAsItWas) {
    for (const int stop : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(stop);
        BackEnd backEnd(BackEndKind::Server);
        AddPlayersWithScores(backEnd, 3);
        const fs::path backup = backEnd.DataFolder() / "backup.sqlite";
        online::Database(backEnd.DatabaseFile()).Run("VACUUM INTO ?1", backup.string());
        AddPlayersWithScores(backEnd, 2);

        fs::rename(backup, backEnd.DatabaseFile());
        // Time enough for the server to see it.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        backEnd.server->Stop(stop);
        backEnd.StartServer();
        EXPECT_EQ(ScoreCount(backEnd), 3);
    }
}

TEST(Server, RefusesToStartBesideAJournalOfNoDatabaseAndKeepsIt) {
    BackEnd backEnd(BackEndKind::Server);
    AddPlayersWithScores(backEnd, 4);
    const std::string journal = backEnd.DatabaseFile().string() + "-wal";
    fs::remove(backEnd.DatabaseFile());
    backEnd.server->Stop(SIGKILL);
    ASSERT_TRUE(fs::exists(journal));
    const std::string bytes = Files::ReadAllText(journal);

    ChildProcess server({BuiltProgram("valmora-server"), "--db", backEnd.DatabaseFile(), "--port", "0"});
    const std::string complaint = server.ReadLine();
    EXPECT_THAT(complaint, AllOf(HasSubstr("cannot run"), HasSubstr(journal)));
    // One that started after all would never end by itself.
    EXPECT_EQ(complaint.starts_with("Listening") ? server.Stop(SIGKILL) : server.Wait(), 1);
    EXPECT_TRUE(Files::ReadAllText(journal) == bytes);
    EXPECT_FALSE(fs::exists(backEnd.DatabaseFile()));
}

TEST(Server, NamesAJournalThatItCannotUse) {
    BackEnd backEnd(BackEndKind::Server);
    AddPlayersWithScores(backEnd, 1);
    backEnd.server->Stop(SIGTERM);
    const std::string index = backEnd.DatabaseFile().string() + "-shm";
    fs::remove(index);
    fs::create_directory(index);

    ChildProcess server({BuiltProgram("valmora-server"), "--db", backEnd.DatabaseFile(), "--port", "0"});
    const std::string complaint = server.ReadLine();
    EXPECT_THAT(complaint, AllOf(HasSubstr("cannot run"), HasSubstr(index)));
    EXPECT_EQ(complaint.starts_with("Listening") ? server.Stop(SIGKILL) : server.Wait(), 1);
    EXPECT_TRUE(fs::is_directory(index));
}

}  // namespace
}  // namespace engine
