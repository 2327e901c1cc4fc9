#include "engine/storage/preferences_recovery.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/preferences_file.h"

namespace engine {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database Open(const std::string& path, int flags) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    Database owned(database, &sqlite3_close_v2);
    if (opened != SQLITE_OK) owned.reset();
    return owned;
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

bool Run(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void RemoveDatabase(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(path + suffix, ignored);
}

/// Renames a finished database into place, for good.
bool Install(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    const std::filesystem::path folder = std::filesystem::path(to).parent_path();
    if (const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        handle >= 0) {
        fsync(handle);
        close(handle);
    }
    return true;
}

/// Whether a scan of `rows` that starts at `rowid` takes its first step without an error.
bool CanReadFrom(sqlite3_stmt* rows, std::int64_t rowid) {
    sqlite3_bind_int64(rows, 1, rowid);
    const int step = sqlite3_step(rows);
    sqlite3_reset(rows);
    return step == SQLITE_ROW || step == SQLITE_DONE;
}

/// Halfway from `low` to `high`, rounded down, without overflow.
std::int64_t Middle(std::int64_t low, std::int64_t high) {
    const auto start = static_cast<std::uint64_t>(low);
    return static_cast<std::int64_t>(start + (static_cast<std::uint64_t>(high) - start) / 2);
}

struct CopiedRows {
    bool isWritten = false;
    bool isWhole = true;
};

/// Puts every row of the source's table that can still be read into the copy's. A damaged page ends a scan
/// in rowid order; the next scan starts at the first rowid from which the table reads again.
CopiedRows CopyReadableRows(sqlite3* source, sqlite3* copy) {
    const Statement rows =
        Prepare(source, "SELECT rowid, key, value FROM preferences WHERE rowid >= ?1 ORDER BY rowid");
    const Statement put = Prepare(copy, PreferencesFile::kPut);
    CopiedRows copied{.isWritten = put != nullptr, .isWhole = rows != nullptr};
    if (!rows || !put) return copied;

    std::int64_t next = std::numeric_limits<std::int64_t>::min();
    for (;;) {
        sqlite3_bind_int64(rows.get(), 1, next);
        int step = SQLITE_DONE;
        while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
            const std::int64_t rowid = sqlite3_column_int64(rows.get(), 0);
            if (sqlite3_column_type(rows.get(), 1) != SQLITE_NULL) {
                // The values go over as they are stored, whatever their type.
                sqlite3_bind_value(put.get(), 1, sqlite3_column_value(rows.get(), 1));
                sqlite3_bind_value(put.get(), 2, sqlite3_column_value(rows.get(), 2));
                copied.isWritten = sqlite3_step(put.get()) == SQLITE_DONE;
                sqlite3_reset(put.get());
                if (!copied.isWritten) return copied;
            }
            if (rowid == std::numeric_limits<std::int64_t>::max()) {
                step = SQLITE_DONE;
                break;
            }
            next = rowid + 1;
        }
        sqlite3_reset(rows.get());
        if (step == SQLITE_DONE) return copied;

        copied.isWhole = false;
        std::int64_t unreadable = next;
        std::int64_t readable = std::numeric_limits<std::int64_t>::max();
        if (!CanReadFrom(rows.get(), readable)) return copied;
        for (std::int64_t middle; (middle = Middle(unreadable, readable)) != unreadable;)
            (CanReadFrom(rows.get(), middle) ? readable : unreadable) = middle;
        next = readable;
    }
}

struct Copy {
    int records = 0;
    bool isWhole = false;
};

/// Writes what can be read of the save at `from` into a new database at `to`, synced; nothing when it cannot
/// be written.
std::optional<Copy> BuildCopy(const std::string& from, const std::string& to) {
    RemoveDatabase(to);
    const Database source = Open(from, SQLITE_OPEN_READONLY);
    const Database copy = Open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!copy || !Run(copy.get(), "PRAGMA synchronous=FULL") ||
        !Run(copy.get(), PreferencesFile::kCreateTable) || !Run(copy.get(), "BEGIN")) {
        RemoveDatabase(to);
        return std::nullopt;
    }
    // One read transaction, so that the copy of a save is of one moment.
    if (source) Run(source.get(), "BEGIN");
    const CopiedRows copied = source ? CopyReadableRows(source.get(), copy.get()) : CopiedRows{true, false};
    int records = -1;
    if (const Statement count = Prepare(copy.get(), "SELECT count(*) FROM preferences");
        copied.isWritten && count && sqlite3_step(count.get()) == SQLITE_ROW)
        records = sqlite3_column_int(count.get(), 0);
    if (records < 0 || !Run(copy.get(), "COMMIT")) {
        RemoveDatabase(to);
        return std::nullopt;
    }
    return Copy{records, copied.isWhole};
}

}  // namespace

std::string CopyAtStartPath(const std::string& path) {
    return path + ".at-start";
}

void KeepCopyAtStart(const std::string& path) {
    const std::string copy = CopyAtStartPath(path);
    const std::string temporary = copy + ".tmp";
    const std::optional<Copy> built = BuildCopy(path, temporary);
    if (built && built->isWhole && Install(temporary, copy)) return;
    RemoveDatabase(temporary);
    Log::Warning(fmt::format(
        "Cannot keep a copy of the saved game as {}; the one from an earlier start stays.", copy));
}

std::string ReplaceDamaged(const std::string& path) {
    const std::string salvaged = path + ".salvaged.tmp";
    const std::string restored = path + ".restored.tmp";
    const int salvagedRecords = BuildCopy(path, salvaged).value_or(Copy{}).records;
    const int restoredRecords = std::filesystem::exists(CopyAtStartPath(path))
                                    ? BuildCopy(CopyAtStartPath(path), restored).value_or(Copy{}).records
                                    : 0;
    // Of two saves that hold as many records, the one read from the damaged file is the later.
    const bool isRestored = restoredRecords > salvagedRecords;
    const std::string aside = PreferencesFile::MoveAside(path);
    const bool isReplaced =
        std::max(salvagedRecords, restoredRecords) > 0 && Install(isRestored ? restored : salvaged, path);
    RemoveDatabase(salvaged);
    RemoveDatabase(restored);

    if (!isReplaced) return fmt::format("It is kept as {}, and the game starts afresh.", aside);
    if (isRestored)
        return fmt::format(
            "It is kept as {}, and the game goes back to where it stood at the start of the last run ({} "
            "records; {} could still be read from the damaged file).",
            aside, restoredRecords, salvagedRecords);
    return fmt::format("It is kept as {}, and the game goes on with the {} records that could still be read.",
                       aside, salvagedRecords);
}

}  // namespace engine
