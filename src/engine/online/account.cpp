#include "engine/online/account.hpp"

#include <utility>

#include "engine/core/format.hpp"
#include "engine/online/remote_service.hpp"
#include "engine/online/store.hpp"
#include "engine/online/token.hpp"
#include "engine/os/file_lock.hpp"
#include "engine/os/files.hpp"

namespace engine::online {
namespace {

/// A token is 64 bytes; anything much larger was never written by the game.
constexpr std::size_t largestTokenFile = 1 << 20;

}  // namespace

Account::Account(std::filesystem::path dataFolder, const std::string& serverAddress, std::chrono::milliseconds timeout)
    : folder(std::move(dataFolder)),
      address(serverAddress),
      server(address.empty() ? nullptr : std::make_unique<RemoteService>(address, timeout)) {}

Service& Account::Backend() {
    if (server) return *server;
    if (!store) store = OpenStore();
    return *store;
}

void Account::SignIn() {
    if (!token.empty()) return KeepTokenFile();
    // Another copy of the game that starts on the same folder finds the player that this one makes, and the other
    // way round.
    const FileLock lock(LockFile());
    if (ResumeSavedPlayer()) return;
    token = Backend().CreatePlayer().token;
    WriteTokenFile();
}

const std::string& Account::Token() {
    if (token.empty()) throw OnlineError(OnlineFailure::NotSignedIn, "no player is signed in");
    KeepTokenFile();
    return token;
}

void Account::Abandon() {
    if (server) server->Abandon();
}

std::vector<std::string> Account::TakeNotices() {
    const std::scoped_lock lock(noticeMutex);
    return std::exchange(notices, {});
}

std::unique_ptr<Service> Account::OpenStore() {
    const std::filesystem::path file = folder / "online.sqlite";
    Files::CreateFolders(folder);
    try {
        return std::make_unique<Store>(file);
    } catch (const DamagedDatabase& damage) {
        const std::string aside = Files::MoveAside(file, ".damaged");
        // The journal holds the newest scores, and belongs with the file it was written for.
        std::error_code noJournal;
        std::filesystem::rename(file.string() + "-wal", aside + "-wal", noJournal);
        Note(Format("The damaged leaderboard was set aside as {} ({})", aside, damage.what()));
        return std::make_unique<Store>(file);
    }
}

void Account::KeepTokenFile() {
    if (Files::Exists(TokenFile())) return;
    const FileLock lock(LockFile());
    if (!Files::Exists(TokenFile())) WriteTokenFile();
}

void Account::WriteTokenFile() {
    try {
        Files::WriteAllText(TokenFile(), token);
        tokenFileFailed = false;
    } catch (const FileError& error) {
        // Once is enough, where every call tries again.
        if (!std::exchange(tokenFileFailed, true)) {
            Note(Format("The player will be a new one at the next start. {}", error.what()));
        }
    }
}

std::filesystem::path Account::LockFile() const { return folder / "player.lock"; }

std::filesystem::path Account::TokenFile() const {
    // One file for each back end, so that no server ever sees the token of another.
    return folder / (address.empty() ? "player.token" : Format("player-{}.token", HashOf(address).substr(0, 12)));
}

bool Account::ResumeSavedPlayer() {
    if (!Files::Exists(TokenFile())) return false;
    std::string saved;
    try {
        saved = Files::ReadSmallFile(TokenFile(), largestTokenFile);
    } catch (const OddFile& odd) {
        Note(Format("{}, so a new player takes its place", odd.what()));
        return false;
    }
    if (!LooksLikeToken(saved)) return false;
    try {
        Backend().FindPlayer(saved);
    } catch (const OnlineError& error) {
        // A server that is merely down must not cost the player their name and score.
        if (error.failure != OnlineFailure::NotSignedIn) throw;
        return false;
    }
    token = saved;
    return true;
}

void Account::Note(std::string notice) {
    const std::scoped_lock lock(noticeMutex);
    notices.push_back(std::move(notice));
}

}  // namespace engine::online
