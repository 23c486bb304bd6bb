/*
 * Runs the engine's file and address helpers against real files. The tests work in a
 * TemporaryFolder of their own and check both the result and what is left in the folder. For
 * addresses, that folder also becomes the whole PATH, so small shell scripts stand in for the
 * desktop's tools and record what they were given.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/os/addresses.hpp"
#include "engine/os/files.hpp"
#include "engine/os/temporary_folder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts direct entries only, so a draft left beside a file shows up as one too many.
std::ptrdiff_t CountEntries(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TEST(Files, WritingReplacesTheWholeFileAndLeavesNoDraft) {
    const TemporaryFolder folder;
    // The folder "new" does not exist yet, so the first write has to create it.
    const fs::path file = folder.Path() / "new" / "save";
    // The zero byte and "\r\n" would expose text-mode translation or a stop at the terminator.
    const std::string large = std::string(100000, 'x') + '\0' + "\r\n";

    Files::WriteAllText(file, large);
    EXPECT_EQ(Files::ReadAllText(file), large);
    Files::WriteAllText(file, "short");
    EXPECT_EQ(Files::ReadAllText(file), "short");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(CountEntries(file.parent_path()), 1);
}

TEST(Files, FailuresNameTheFileAndLeaveNothingBehind) {
    const TemporaryFolder folder;
    const fs::path blocked = folder.Path() / "blocked";
    fs::create_directory(blocked);

    EXPECT_THAT([&] { Files::ReadAllText(folder.Path() / "absent"); }, ThrowsMessage<FileError>(HasSubstr("absent")));
    EXPECT_THAT([&] { Files::ReadAllText(blocked); }, ThrowsMessage<FileError>(HasSubstr("blocked")));
    EXPECT_THAT([&] { Files::WriteAllText(blocked, "text"); }, ThrowsMessage<FileError>(HasSubstr("blocked")));
    // The one entry is the folder "blocked" itself.
    EXPECT_EQ(CountEntries(folder.Path()), 1);
}

TEST(Files, MovingAsideKeepsEveryEarlierCopy) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "save";
    for (const char* text : {"first", "second"}) {
        Files::WriteAllText(file, text);
        // In the second round "save.broken" is already taken, so that copy gets the suffix ".2".
        Files::MoveAside(file, ".broken");
    }
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(folder.Path() / "save.broken"), "first");
    EXPECT_EQ(Files::ReadAllText(folder.Path() / "save.broken.2"), "second");
}

TEST(Addresses, ReachTheDesktopAsOneUntouchedArgument) {
    const TemporaryFolder desktop;
    const fs::path opened = desktop.Path() / "opened";
    const auto install = [&](const std::string& name, const std::string& script) {
        Files::WriteAllText(desktop.Path() / name, "#!/bin/sh\n" + script + "\n");
        fs::permissions(desktop.Path() / name, fs::perms::owner_all);
    };
    // Each argument is written with a bar after it. The finished file is then moved into place, so
    // the waiting loop below cannot read it half written. PATH will hold just this folder, hence
    // the full path of mv.
    install("xdg-open", "printf '%s|' \"$@\" > \"$0.out\"; /bin/mv \"$0.out\" " + opened.string());
    install("xdg-mime", "[ \"$3\" = x-scheme-handler/store ] && echo store.desktop");
    const std::string formerPath = getenv("PATH");
    setenv("PATH", desktop.Path().c_str(), 1);

    EXPECT_TRUE(Addresses::HasHandler("store://page/1"));
    EXPECT_FALSE(Addresses::HasHandler("unknown://page/1"));
    // An address that begins with a dash could be read as an option by the tool.
    EXPECT_FALSE(Addresses::Open("--help:me"));

    const std::string hostile = "https://example.com/?a=1&b=$(false); echo 'x y'";
    EXPECT_TRUE(Addresses::Open(hostile));
    // The script may finish after Open returns, so wait for its file, up to about 10 seconds.
    for (int i = 0; i < 1000 && !Files::Exists(opened); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A single bar at the end proves one argument; a split at the spaces would add more.
    EXPECT_EQ(Files::ReadAllText(opened), hostile + "|");
    setenv("PATH", formerPath.c_str(), 1);
}

}  // namespace
}  // namespace engine
