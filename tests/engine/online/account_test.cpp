// Who the player of a data folder is, whatever else runs on it and whatever lies in it.
#include "engine/online/account.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <latch>
#include <thread>

#include "engine/online/token.hpp"
#include "engine/os/files.hpp"
#include "support/back_end.hpp"

namespace engine::online {
namespace {

namespace fs = std::filesystem;
using namespace support;
using namespace testing;

constexpr std::chrono::seconds patient{120};

struct PlayerFile : TestWithParam<BackEndKind> {
    // Declared before the address, which is read from it during construction.
    BackEnd backEnd{GetParam()};
    const std::string address = GetParam() == BackEndKind::Server ? backEnd.Address() : "";
};
INSTANTIATE_TEST_SUITE_P(Online, PlayerFile, Values(BackEndKind::Embedded, BackEndKind::Server));

TEST_P(PlayerFile, TwoCopiesStartingOnANewFolderMakeOnePlayer) {
    for (int round = 0; round < 20; ++round) {
        const fs::path folder = backEnd.DataFolder() / std::to_string(round);
        Account first(folder, address, patient);
        Account second(folder, address, patient);
        // The latch lets both threads go at the same moment, so that they meet while the folder
        // holds no token yet. Each round needs a new folder, as only a first start has to create
        // the player.
        std::latch start(2);
        const auto signIn = [&start](Account& account) {
            start.arrive_and_wait();
            // An exception leaving the function of a thread would end the whole test program, so
            // it is turned into a failure here.
            try {
                account.SignIn();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        };
        // std::thread copies its arguments, so the account has to be wrapped in a reference.
        std::thread other(signIn, std::ref(second));
        signIn(first);
        other.join();

        ASSERT_EQ(first.Token(), second.Token()) << "round " << round;
        std::vector<std::string> tokens;
        for (const fs::path& file : fs::directory_iterator(folder)) {
            if (file.extension() == ".token") tokens.push_back(Files::ReadAllText(file));
        }
        // Equal tokens in memory are not enough: the folder must hold exactly one token file, with
        // that same token in it.
        EXPECT_THAT(tokens, ElementsAre(first.Token()));
    }
}

TEST(PlayerFile, WhatIsNoSmallRegularFileGivesWayToANewPlayer) {
    const BackEnd backEnd(BackEndKind::Embedded);
    // Opening a pipe to read blocks until somebody writes, /dev/zero never ends, and the last file
    // is 64 * 32768 bytes, or 2 MiB. Reading any of them to the end would hang or take in far too
    // much.
    const std::function<void(const fs::path&)> oddities[] = {
        [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
        [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
        [](const fs::path& path) { Files::WriteAllText(path, std::string(64 << 15, 'a')); },
    };
    for (const auto& make : oddities) {
        const fs::path tokenFile = backEnd.DataFolder() / "player.token";
        fs::remove(tokenFile);
        make(tokenFile);

        Account account(backEnd.DataFolder(), "", patient);
        account.SignIn();
        EXPECT_TRUE(LooksLikeToken(account.Token()));
        // symlink_status does not follow links, so a link that is still in place would fail here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(tokenFile)));
        EXPECT_EQ(Files::ReadAllText(tokenFile), account.Token());
        EXPECT_THAT(account.TakeNotices(), ElementsAre(HasSubstr("so a new player takes its place")));
    }
}

}  // namespace
}  // namespace engine::online
