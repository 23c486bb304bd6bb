/// The little of SQLite that the store needs. SQL is always a literal, and values reach it only as bound parameters.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/online/online_error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::online {

/// The file is not, or no longer, one of our databases. A full disk or a lock is a plain `OnlineError` instead.
struct DamagedDatabase : OnlineError {
    explicit DamagedDatabase(const std::string& reason) : OnlineError(OnlineFailure::Unavailable, reason) {}
};

/// Text that was put together at run time does not convert to this.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}

    const char* text;
};

class Rows {
public:
    /// Moves to the next row, at first to the first.
    bool Next();

    std::int64_t Integer(int column) const;
    double Number(int column) const;
    std::string Text(int column) const { return TextOrNull(column).value_or(""); }
    std::optional<std::string> TextOrNull(int column) const;

private:
    friend class Database;

    Rows(sqlite3& database, Sql sql);
    void Bind(std::int64_t value);
    void Bind(int value) { Bind(std::int64_t{value}); }
    void Bind(double value);
    void Bind(const std::string& value);
    void Bind(const std::optional<std::string>& value);
    void Check(int status) const;

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    int boundCount = 0;
};

/// A connection that may only read never changes the file, not even by folding a journal left beside it into it when
/// it closes, as one that may write does.
enum class DatabaseAccess { ReadWrite, ReadOnly };

/// For one thread at a time, but for `GiveUp`.
class Database {
public:
    /// Creates the file when it is missing and may be written. Throws `DamagedDatabase` for something that is not a
    /// regular file, and, where it may write, for a journal that lies beside no database or cannot be used: that one
    /// may hold the last writes of another file, so it is left as it is.
    explicit Database(const std::filesystem::path& file, DatabaseAccess access = DatabaseAccess::ReadWrite);
    Database(Database&&) = default;
    ~Database();

    /// Several statements without parameters.
    void RunScript(Sql script);

    /// The values fill the parameters ?1, ?2 and so on.
    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(*connection, sql);
        (rows.Bind(values), ...);
        return rows;
    }

    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    /// The first column of the first row.
    template <class... Values>
    std::int64_t QueryInteger(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? rows.Integer(0) : 0;
    }

    /// Whether the path no longer names the file that is open, as when it was deleted. What is written then is lost.
    /// Once it has, the journals belong to a file that is gone: those of this connection that lie beside a file put
    /// in its place are removed, and none is ever again written, folded in or removed by name, so that the new file
    /// is read as it is. A journal beside no file is kept, since it may hold what was last acknowledged.
    bool HasMoved();

    /// From any thread: what runs now is interrupted, and from now on nothing waits for another program's lock. Each
    /// fails with an `OnlineError`.
    void GiveUp();

private:
    friend class Transaction;

    struct Journal {
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;
    };

    void RememberJournals();

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unique_ptr<std::atomic<bool>> givenUp = std::make_unique<std::atomic<bool>>(false);
    std::vector<Journal> journals;
    bool moved = false;
};

/// Takes back what was written during its life, unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& target) : database(target) { database.RunScript("BEGIN IMMEDIATE"); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit() { database.RunScript("COMMIT"); }

private:
    Database& database;
};

}  // namespace engine::online
