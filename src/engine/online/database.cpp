#include "engine/online/database.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <vector>

#include "engine/core/format.hpp"
#include "engine/os/files.hpp"

namespace engine::online {
namespace {

/// How long to wait while another process, such as a second copy of the game, writes.
constexpr int lockPatienceMilliseconds = 2000;
constexpr int lockRetryMilliseconds = 5;
constexpr std::array<const char*, 2> journalSuffixes = {"-wal", "-shm"};

void CheckStatus(sqlite3* database, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    const std::string reason = Format("database: {}", sqlite3_errmsg(database));
    // Our SQL is fixed, so the general error means that the tables are not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) throw DamagedDatabase(reason);
    throw OnlineError(OnlineFailure::Unavailable, reason);
}

/// Creates a missing file that only the user may read, where it may write; SQLite gives its journals the same rights.
/// Refuses anything but a regular file, since reading a pipe or a device would wait for ever or never end.
void PrepareFile(const std::filesystem::path& file, DatabaseAccess access) {
    struct stat found {};
    const bool fileExists = stat(file.c_str(), &found) == 0;
    for (const char* suffix : journalSuffixes) {
        const std::string journal = file.string() + suffix;
        struct stat journalFound {};
        if (access == DatabaseAccess::ReadOnly || lstat(journal.c_str(), &journalFound) != 0) continue;
        if (!fileExists) {
            throw DamagedDatabase(
                Format("database: {} lies beside no database and may hold the last writes of one; "
                       "put its database back beside it, or move it away",
                       journal));
        }
        const int opened = S_ISREG(journalFound.st_mode) ? open(journal.c_str(), O_RDWR | O_CLOEXEC) : -1;
        if (opened < 0) throw DamagedDatabase(Format("database: {} cannot be read and written", journal));
        close(opened);
    }
    if (access == DatabaseAccess::ReadWrite) {
        const int created =
            open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(Files::fileRights));
        if (created >= 0) {
            close(created);
            return;
        }
        if (errno != EEXIST) return;
    }
    if (stat(file.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
        throw DamagedDatabase(Format("database: {} is not a regular file", file.string()));
    }
}

}  // namespace

Rows::Rows(sqlite3& database, Sql sql) : statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    CheckStatus(&database, sqlite3_prepare_v2(&database, sql.text, -1, &prepared, nullptr));
    statement.reset(prepared);
}

bool Rows::Next() {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const { return sqlite3_column_int64(statement.get(), column); }
double Rows::Number(int column) const { return sqlite3_column_double(statement.get(), column); }

std::optional<std::string> Rows::TextOrNull(int column) const {
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    if (!text) return std::nullopt;
    return std::string(text, text + sqlite3_column_bytes(statement.get(), column));
}

void Rows::Bind(std::int64_t value) { Check(sqlite3_bind_int64(statement.get(), ++boundCount, value)); }
void Rows::Bind(double value) { Check(sqlite3_bind_double(statement.get(), ++boundCount, value)); }

void Rows::Bind(const std::string& value) {
    Check(
        sqlite3_bind_text64(statement.get(), ++boundCount, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(const std::optional<std::string>& value) {
    value ? Bind(*value) : Check(sqlite3_bind_null(statement.get(), ++boundCount));
}

void Rows::Check(int status) const { CheckStatus(sqlite3_db_handle(statement.get()), status); }

namespace {

/// Waits a while for another program's lock, unless the database has been given up.
int WaitForLock(void* givenUp, int attempts) {
    if (*static_cast<std::atomic<bool>*>(givenUp) || attempts * lockRetryMilliseconds >= lockPatienceMilliseconds) {
        return 0;
    }
    sqlite3_sleep(lockRetryMilliseconds);
    return 1;
}

}  // namespace

Database::Database(const std::filesystem::path& path, DatabaseAccess access)
    : file(path), connection(nullptr, sqlite3_close) {
    PrepareFile(file, access);
    sqlite3* opened = nullptr;
    const int flags =
        (access == DatabaseAccess::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) |
        SQLITE_OPEN_NOMUTEX;
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    CheckStatus(opened, status);
    sqlite3_busy_handler(opened, WaitForLock, givenUp.get());
}

Database::~Database() {
    // Closing would fold the journal, found by its name, into the file that is gone, and then remove it: that name may
    // by now be another file's journal. So the connection stays open until the process ends.
    if (!moved) return;
    static std::mutex keptMutex;
    // Never destroyed, so that the connections are still held, not lost, when the process ends.
    static auto* const kept = new std::vector<sqlite3*>;
    const std::scoped_lock lock(keptMutex);
    kept->push_back(connection.release());
}

void Database::RunScript(Sql script) {
    CheckStatus(connection.get(), sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr));
}

bool Database::HasMoved() {
    if (moved) return true;
    int hasMoved = 0;
    const int status = sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    if (status == SQLITE_OK && hasMoved == 0) {
        RememberJournals();
        return false;
    }
    moved = true;
    struct stat found {};
    if (stat(file.c_str(), &found) != 0) return true;
    for (const Journal& journal : journals) {
        struct stat now {};
        if (stat(journal.path.c_str(), &now) == 0 && now.st_dev == journal.device && now.st_ino == journal.inode) {
            unlink(journal.path.c_str());
        }
    }
    return true;
}

void Database::GiveUp() {
    *givenUp = true;
    sqlite3_interrupt(connection.get());
}

void Database::RememberJournals() {
    journals.clear();
    for (const char* suffix : journalSuffixes) {
        const std::string path = file.string() + suffix;
        struct stat found {};
        if (stat(path.c_str(), &found) == 0) journals.push_back({path, found.st_dev, found.st_ino});
    }
}

Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace engine::online
