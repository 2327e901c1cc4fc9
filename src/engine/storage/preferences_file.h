#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite database behind Preferences. Every failure is thrown as an Error.
class PreferencesFile {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, bool isDamage, bool isDiskFull = false)
            : std::runtime_error(reason), isDamage(isDamage), isDiskFull(isDiskFull) {}
        /// The file's content is at fault, not the disk or the rights.
        bool isDamage;
        /// The disk has no room left for the write.
        bool isDiskFull;
    };

    /// The one table of a save, and how a value goes into it.
    static constexpr const char* kCreateTable =
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";
    static constexpr const char* kPut =
        "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=?2";
    static constexpr const char* kSelectAll = "SELECT key, value FROM preferences";
    /// Whether a database holds nothing, or the save's table alone: as that statement made it, with the index
    /// of its keys.
    static constexpr const char* kIsOwnSchema =
        "SELECT count(*) = 0 OR (count(*) = 2 AND sum(type = 'table' AND name = 'preferences' AND "
        "sql = 'CREATE TABLE preferences(key TEXT PRIMARY KEY, value)') = 1 AND sum(type = 'index' AND name "
        "= "
        "'sqlite_autoindex_preferences_1' AND tbl_name = 'preferences' AND sql IS NULL) = 1) FROM "
        "sqlite_schema";

    using Visit = std::function<void(std::string key, Preferences::Value)>;

    /// Waits up to `lockWait` for another program that holds the file locked; after that, and in every
    /// later transaction, a lock fails at once.
    explicit PreferencesFile(const std::string& path, std::chrono::milliseconds lockWait = {});

    void ReadAll(const Visit& visit);
    /// Reads the table of another connection, as far as it can be read.
    static void ReadAll(sqlite3* database, const Visit& visit);

    void Begin() { Run(_begin); }
    void Put(std::string_view key, const Preferences::Value& value);
    /// Commits what was put since Begin, and counts the commit in the file, so that of two saves of one
    /// game the later can be told.
    void End();
    /// Takes back whatever was put since Begin.
    void Abandon() noexcept;
    /// Moves the whole log into the database and cuts the log to nothing, which frees its room on the disk.
    void Checkpoint();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement Prepare(const char* sql);
    bool NextRow(const Statement& statement);
    void Run(const Statement& statement);
    Error LastError() const;

    /// For what its disk says of its room.
    std::string _path;
    std::unique_ptr<sqlite3, Closer> _database;
    Statement _begin;
    Statement _put;
    Statement _end;
    std::int64_t _commits = 0;
};

}  // namespace engine
