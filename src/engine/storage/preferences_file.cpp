#include "engine/storage/preferences_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/storage/regular_file.h"

namespace engine {
namespace {

/// The log is moved into the database once it holds this many pages, some 130 kB, so that it never needs
/// much more room on the disk than a few saves of the whole game.
constexpr int kPagesBeforeCheckpoint = 32;
/// What the log may keep of its room on the disk once it is moved into the database.
constexpr int kLogBytesKept = 256 * 1024;

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_TEXT: return TextAt(row, column);
        // Bytes read as text are the bytes themselves.
        case SQLITE_BLOB: return Preferences::Foreign{TextAt(row, column)};
        case SQLITE_FLOAT: return Preferences::Foreign{fmt::format("{}", sqlite3_column_double(row, column))};
        default: return {};
    }
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PreferencesFile::PreferencesFile(const std::string& path, std::chrono::milliseconds lockWait) : _path(path) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    if (opened != SQLITE_OK) throw LastError();
    if (sqlite3_db_readonly(database, "main")) throw Error("the file is read-only", false);
    sqlite3_busy_timeout(database, static_cast<int>(lockWait.count()));

    // A save is small enough to be checked wholly: a quick check passes an index that no longer matches its
    // table, through which every later write would land on another record.
    if (const Statement check = Prepare("PRAGMA integrity_check(1)"); NextRow(check)) {
        const std::string verdict = TextAt(check.get(), 0);
        if (verdict != "ok") throw Error("its pages are inconsistent", true);
    }
    // Whatever else a save holds, a trigger or a column more, would act on the game's writes.
    if (const Statement schema = Prepare(kIsOwnSchema);
        NextRow(schema) && !sqlite3_column_int(schema.get(), 0))
        throw Error("it holds more than the game's own table", true);
    if (const Statement version = Prepare("PRAGMA user_version"); NextRow(version))
        _commits = sqlite3_column_int64(version.get(), 0);
    Run(Prepare("PRAGMA journal_mode=WAL"));
    Run(Prepare("PRAGMA synchronous=NORMAL"));
    Run(Prepare(fmt::format("PRAGMA wal_autocheckpoint={}", kPagesBeforeCheckpoint).c_str()));
    Run(Prepare(fmt::format("PRAGMA journal_size_limit={}", kLogBytesKept).c_str()));
    Run(Prepare(kCreateTable));

    _begin = Prepare("BEGIN IMMEDIATE");
    _put = Prepare(kPut);
    _end = Prepare("COMMIT");
    sqlite3_busy_timeout(database, 0);
}

void PreferencesFile::ReadAll(const Visit& visit) {
    const Statement rows = Prepare(kSelectAll);
    while (NextRow(rows)) visit(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
}

void PreferencesFile::ReadAll(sqlite3* database, const Visit& visit) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(database, kSelectAll, -1, &rows, nullptr);
    const Statement owned(rows);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) visit(TextAt(rows, 0), ValueAt(rows, 1));
}

void PreferencesFile::End() {
    // Counted in the file's header, which a save of an older version holds as 0; it stops short of
    // overflowing.
    const std::int64_t commits =
        std::min<std::int64_t>(_commits + 1, std::numeric_limits<std::int32_t>::max());
    Run(Prepare(fmt::format("PRAGMA user_version={}", commits).c_str()));
    Run(_end);
    _commits = commits;
}

void PreferencesFile::Put(std::string_view key, const Preferences::Value& value) {
    BindText(_put.get(), 1, key);
    if (const auto* text = std::get_if<std::string>(&value))
        BindText(_put.get(), 2, *text);
    else
        sqlite3_bind_int64(_put.get(), 2, std::get<std::int64_t>(value));
    Run(_put);
}

void PreferencesFile::Abandon() noexcept {
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void PreferencesFile::Checkpoint() {
    if (sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
        SQLITE_OK)
        throw LastError();
}

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) throw LastError();
    return Statement(statement);
}

bool PreferencesFile::NextRow(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    // Resetting readies the statement for its next use and reports how the last step ended.
    if (sqlite3_reset(statement.get()) != SQLITE_OK) throw LastError();
    return false;
}

void PreferencesFile::Run(const Statement& statement) {
    while (NextRow(statement)) continue;
}

PreferencesFile::Error PreferencesFile::LastError() const {
    // The statements are fixed, so a plain SQL error means that the table is not the one they expect.
    const int code = sqlite3_errcode(_database.get());
    // A write that the disk refuses for want of room or quota may also come as a plain failure to write.
    const int systemError = code == SQLITE_IOERR ? sqlite3_system_errno(_database.get()) : 0;
    // A disk that can take no more files refuses to make the log, which SQLite reports by the errors of the
    // ways that it tries after that.
    const bool isOutOfFiles = code == SQLITE_CANTOPEN && IsOutOfFiles(_path);
    return {sqlite3_errmsg(_database.get()),
            code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR,
            code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || isOutOfFiles};
}

void PreferencesFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferencesFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace engine
