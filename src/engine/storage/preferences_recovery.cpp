#include "engine/storage/preferences_recovery.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/preferences_file.h"
#include "engine/storage/regular_file.h"

namespace engine {
namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// How many names a file of the save tries before it gives up, when something else stands at each.
constexpr int kNamesTried = 10;

/// When the file at `path` was last written, for the player: "10:30 on 1 March", and the year when it is not
/// this one.
std::string WhenWritten(const std::string& path) {
    struct stat status {};
    const std::time_t now = std::time(nullptr);
    std::tm written{}, today{};
    if (stat(path.c_str(), &status) != 0 || !localtime_r(&status.st_mtime, &written) ||
        !localtime_r(&now, &today))
        return "an earlier start";
    char text[64];
    std::strftime(text, sizeof text,
                  written.tm_year == today.tm_year ? "%H:%M on %-d %B" : "%H:%M on %-d %B %Y", &written);
    return text;
}

/// The `number`th name that a file of the save may take: `path` with `stem` and `tail`, and from the second
/// on with the number after the stem.
std::string NameOf(const std::string& path, std::string_view stem, int number, std::string_view tail = {}) {
    return number == 1 ? fmt::format("{}{}{}", path, stem, tail)
                       : fmt::format("{}{}{}{}", path, stem, number, tail);
}

/// Whether anything stands at `path`, be it only a link to nothing or to itself.
bool Stands(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

/// Whether a file of its own stands at `path`, rather than nothing, a link or anything else.
bool IsOwnFile(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Whether what stands at `path` leads to no file: a link to nothing, or to itself.
bool LeadsNowhere(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ELOOP || errno == ENOTDIR);
}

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

void SyncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

/// Renames a finished database into place, for good.
bool Install(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);
    return true;
}

/// Whether the file at `path` can be opened as a database without waiting on it; logs why not. A file that
/// stands there but cannot be opened now gives `unreadable` the reason.
bool IsReadable(const std::string& path, std::string& unreadable) {
    try {
        return OpenRegularFile(path) != nullptr;
    } catch (const UnusableFile& error) {
        Log::Warning(fmt::format("Passing over a file of the saved game: {}.", error.what()));
        // A pipe or a device in its place is no save at all, nor is a link that leads nowhere.
        if (!error.isNoFile && !LeadsNowhere(path)) unreadable = CannotBeRead(error.name, error.cause);
        return false;
    }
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
    /// Why the disk could not give what it holds, when it could not.
    std::string readError;
};

/// Puts every row of the source's table that can still be read into the copy's, reading the table itself:
/// its index may be what is damaged. A damaged page ends a scan in rowid order; the next scan starts at the
/// first rowid from which the table reads again. A table without rowids is read in one scan.
CopiedRows CopyReadableRows(sqlite3* source, sqlite3* copy) {
    Statement rows =
        Prepare(source, "SELECT rowid, key, value FROM preferences WHERE rowid >= ?1 ORDER BY rowid");
    const bool isByRowid = rows != nullptr;
    if (!isByRowid) rows = Prepare(source, "SELECT 0, key, value FROM preferences");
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
        if ((step & 0xff) == SQLITE_IOERR) {
            copied.readError = sqlite3_errstr(step);
            return copied;
        }
        if (!isByRowid) return copied;
        std::int64_t unreadable = next;
        std::int64_t readable = std::numeric_limits<std::int64_t>::max();
        if (!CanReadFrom(rows.get(), readable)) return copied;
        for (std::int64_t middle; (middle = Middle(unreadable, readable)) != unreadable;)
            (CanReadFrom(rows.get(), middle) ? readable : unreadable) = middle;
        next = readable;
    }
}

struct Copy {
    Database database{nullptr, &sqlite3_close_v2};
    int records = 0;
    /// Every row was read, and the file passed the checks that a save must pass to be opened.
    bool isWhole = false;
    /// The commits that made the file, as it counts them; of two saves of one game, the later has more.
    std::int64_t commits = 0;
    /// When the file stands there but could not be read now: which, and why. Nothing is known of what it
    /// holds.
    std::string unreadable;
};

/// The database at `path`, for reading alone. On a full disk or without rights, the files that its log needs
/// may not be made: then it is read as it stands, without its log. So is it beside a journal that could not
/// be moved aside.
Database OpenForReading(const std::string& path) {
    if (!Stands(path + "-journal"))
        if (Database database = Open(path, SQLITE_OPEN_READONLY);
            database && Run(database.get(), "SELECT count(*) FROM sqlite_schema"))
            return database;
    std::string uri = "file:";
    for (const char c : path)
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
    return Open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

/// The first column of the first row that `sql` gives on `database`, as an integer; nothing when it fails.
std::optional<std::int64_t> Number(sqlite3* database, const char* sql) {
    const Statement statement = Prepare(database, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(statement.get(), 0);
}

/// Whether the database passes the checks that a save must pass to be opened.
bool IsSound(sqlite3* database) {
    const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
    return check && sqlite3_step(check.get()) == SQLITE_ROW &&
           std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) == "ok" &&
           Number(database, PreferencesFile::kIsOwnSchema) == 1;
}

/// What can be read of the save at `from`, in a database in memory; nothing when that fails.
Copy ReadIntoMemory(const std::string& from) {
    Copy copy{.database = Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)};
    sqlite3* database = copy.database.get();
    if (!database || !Run(database, PreferencesFile::kCreateTable) || !Run(database, "BEGIN")) return {};
    std::string unreadable;
    Database source =
        IsReadable(from, unreadable) ? OpenForReading(from) : Database(nullptr, &sqlite3_close_v2);
    const std::string name = std::filesystem::path(from).filename();
    std::error_code error;
    if (!source && unreadable.empty() && std::filesystem::exists(from, error))
        unreadable = CannotBeRead(name, "it cannot be opened");
    if (!unreadable.empty()) return {.unreadable = std::move(unreadable)};
    // One read transaction, so that the copy of a save is of one moment.
    if (source) Run(source.get(), "BEGIN");
    const CopiedRows copied = source ? CopyReadableRows(source.get(), database) : CopiedRows{true, false};
    if (!copied.readError.empty()) return {.unreadable = CannotBeRead(name, copied.readError)};
    const std::optional<std::int64_t> records = Number(database, "SELECT count(*) FROM preferences");
    if (!copied.isWritten || !records) return {};
    copy.records = static_cast<int>(*records);
    copy.isWhole = source && copied.isWhole && IsSound(source.get());
    if (source) copy.commits = Number(source.get(), "PRAGMA user_version").value_or(0);
    if (!Run(database, fmt::format("PRAGMA user_version={}", copy.commits).c_str()) ||
        !Run(database, "COMMIT"))
        return {};
    return copy;
}

enum class Written { Yes, No, NotForWantOfRoom };

/// Writes the database in memory to a new file at `to`, synced; when that fails, it leaves nothing.
Written WriteOut(sqlite3* copy, const std::string& to) {
    RemoveDatabase(to);
    Written written = Written::No;
    if (const Database file = Open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); file) {
        sqlite3_backup* backup = Run(file.get(), "PRAGMA synchronous=FULL")
                                     ? sqlite3_backup_init(file.get(), "main", copy, "main")
                                     : nullptr;
        const int step = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
        if (sqlite3_backup_finish(backup) == SQLITE_OK && step == SQLITE_DONE)
            written = Written::Yes;
        else if (const int system = sqlite3_system_errno(file.get());
                 (step & 0xff) == SQLITE_FULL || system == ENOSPC || system == EDQUOT)
            written = Written::NotForWantOfRoom;
    }
    if (written == Written::No && IsOutOfFiles(to)) written = Written::NotForWantOfRoom;
    if (written != Written::Yes) RemoveDatabase(to);
    return written;
}

void Visit(sqlite3* database, const RecordVisit& visit) {
    if (database) PreferencesFile::ReadAll(database, visit);
}

/// Puts the save in memory in place of the copy of the save at `path`. A name that something else holds,
/// which cannot be replaced, is passed over for the next; a copy under a later name is removed, as it would
/// be taken for the copy.
Written WriteCopy(sqlite3* save, const std::string& path) {
    for (int number = 1; number <= kNamesTried;) {
        std::string temporary;
        Written written = Written::No;
        for (int name = 1; name <= kNamesTried && written == Written::No; ++name)
            written = WriteOut(save, temporary = NameOf(path, ".at-start", name, ".tmp"));
        if (written != Written::Yes) return written;
        while (number <= kNamesTried && !Install(temporary, NameOf(path, ".at-start", number))) ++number;
        if (number > kNamesTried) {
            RemoveDatabase(temporary);
            return Written::No;
        }
        int stuck = 0;
        for (int later = number + 1; later <= kNamesTried; ++later)
            if (const std::string copy = NameOf(path, ".at-start", later); IsOwnFile(copy)) {
                RemoveDatabase(copy);
                if (Stands(copy)) stuck = later;
            }
        if (!stuck) return Written::Yes;
        number = stuck + 1;
    }
    return Written::No;
}

/// A name where a replacement for a damaged save may be written before it takes the save's place.
std::string ReplacementPath(const std::string& path, int number) {
    return NameOf(path, ".restored", number, ".tmp");
}

/// The replacement that an earlier start left, or nothing.
std::string LeftReplacementPath(const std::string& path) {
    for (int number = 1; number <= kNamesTried; ++number)
        if (std::string replacement = ReplacementPath(path, number); IsOwnFile(replacement))
            return replacement;
    return {};
}

/// A name beside the save that nothing has taken yet, nor the files of its log; nothing when it cannot be
/// told whether a name is taken, as in a folder that cannot be searched, where every name would seem so.
std::optional<std::string> AsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string aside = NameOf(path, ".damaged", number);
        bool isTaken = false;
        for (const std::string& name : {aside, aside + "-wal", aside + "-shm"}) {
            struct stat status {};
            if (lstat(name.c_str(), &status) == 0)
                isTaken = true;
            else if (errno != ENOENT)
                return std::nullopt;
        }
        if (!isTaken) return aside;
    }
}

/// Keeps the save at `path` under a new name while it stays in place, and moves its log aside with it: the
/// log of the damaged file would be read into its replacement. Returns the new name, empty when there is no
/// save, or nothing when the save cannot be kept.
std::optional<std::string> KeepAside(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return "";
    const std::optional<std::string> found = AsidePath(path);
    if (!found) return std::nullopt;
    const std::string& aside = *found;
    if (link(path.c_str(), aside.c_str()) != 0 && !std::filesystem::copy_file(path, aside, error))
        return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"})
        if (Stands(path + suffix) && std::rename((path + suffix).c_str(), (aside + suffix).c_str()) != 0)
            return std::nullopt;
    SyncFolderOf(path);
    return aside;
}

}  // namespace

std::string CannotBeRead(std::string_view name, std::string_view cause) {
    return fmt::format("{} cannot be read ({})", name, cause);
}

std::string CopyAtStartPath(const std::string& path) {
    // The copy takes a later name only when something that cannot be replaced stands at each earlier one.
    for (int number = kNamesTried; number > 0; --number)
        if (std::string copy = NameOf(path, ".at-start", number); IsOwnFile(copy)) return copy;
    // There is none yet: whatever else stands at a name is not one.
    for (int number = 1; number <= kNamesTried; ++number)
        if (std::string copy = NameOf(path, ".at-start", number); !Stands(copy)) return copy;
    return path + ".at-start";
}

std::string KeepCopyAtStart(const std::string& path) {
    const std::string copy = CopyAtStartPath(path);
    const Copy now = ReadIntoMemory(path);
    if (const Copy kept = ReadIntoMemory(copy); !kept.unreadable.empty()) {
        // What it holds is not known, so it may be the later game.
        Log::Warning(fmt::format("The copy of the saved game stays as it is: {}.", kept.unreadable));
        return kUnreadableCopyNotice;
    } else if (now.isWhole && kept.isWhole && now.commits < kept.commits) {
        // A save is never set back in play: this one is not the game that the copy holds.
        Log::Warning(fmt::format("The saved game is older than its copy {}, which stays.", copy));
        return {};
    }
    const Written written = now.isWhole ? WriteCopy(now.database.get(), path) : Written::No;
    if (written == Written::Yes) return {};
    Log::Warning(fmt::format("Cannot keep a copy of the saved game{}; the one in {} stays.",
                             written == Written::NotForWantOfRoom ? ", for want of room" : "", copy));
    return written == Written::NotForWantOfRoom ? "No copy of the save could be kept: the disk is full"
                                                : "No copy of the save could be kept";
}

std::error_code SetJournalAside(const std::string& path) {
    const std::string journal = path + "-journal";
    if (!Stands(journal)) return {};
    // In a folder that cannot be searched every name seems to stand.
    std::string aside;
    for (int number = 1; number <= kNamesTried && Stands(aside = NameOf(journal, ".foreign", number));
         ++number)
        continue;
    if (std::rename(journal.c_str(), aside.c_str()) != 0) return {errno, std::generic_category()};
    SyncFolderOf(path);
    Log::Warning(
        fmt::format("Moved {} aside as {}, unread: it is no journal of this database.", journal, aside));
    return {};
}

Kept KeptBeside(const std::string& path) {
    Kept kept = Kept::Nothing;
    for (const std::string& file : {CopyAtStartPath(path), LeftReplacementPath(path)}) {
        if (file.empty() || !Stands(file)) continue;
        const Copy copy = ReadIntoMemory(file);
        if (!copy.unreadable.empty()) return Kept::Unreadable;
        if (copy.records > 0) kept = Kept::Records;
    }
    return kept;
}

void RemoveLeftReplacement(const std::string& path) {
    // Saves of an older version were built under two names.
    RemoveDatabase(path + ".salvaged.tmp");
    // Whatever stands at their names is not the game's.
    for (int number = 1; number <= kNamesTried; ++number) RemoveDatabase(ReplacementPath(path, number));
}

Recovery ReplaceDamaged(const std::string& path, std::string_view what, const RecordVisit& visit) {
    std::string replacement = LeftReplacementPath(path);
    Copy salvaged = ReadIntoMemory(path);
    const std::string copy = CopyAtStartPath(path);
    Copy restored = ReadIntoMemory(copy);
    // What an earlier start wrote before it stopped was read from this save and its log, which may since be
    // gone.
    Copy left = replacement.empty() ? Copy{} : ReadIntoMemory(replacement);
    std::string unreadable;
    for (const Copy* file : {&salvaged, &restored, &left})
        if (unreadable.empty()) unreadable = file->unreadable;
    // It is only ever renamed into place once it is whole, and a start that stopped while writing it leaves
    // it empty. It was chosen from this save and its copy, and is later than the copy.
    const bool isLeftChosen = left.isWhole && left.records > 0 && left.records >= salvaged.records;
    // Of two saves that hold as many records, the one read from the damaged file is the later.
    const bool isRestored = !isLeftChosen && restored.records > salvaged.records;
    if (isLeftChosen) salvaged = std::move(left);
    Copy& chosen = isRestored ? restored : salvaged;

    // Nothing is judged on account of a file that cannot be read now: all stays as it is for the next start.
    if (!unreadable.empty()) {
        Visit(chosen.database.get(), visit);
        return {
            .report = fmt::format("It stays as it is, since {}: the game plays on from the {} records that "
                                  "could be read, and tries again at the next start.",
                                  unreadable, chosen.records),
            .notice = kUnreadableNotice,
            .unreadable = unreadable};
    }

    // The copy may be older than the start of the last run, when that start could not keep one.
    const std::string copied = isRestored ? WhenWritten(copy) : "";
    // A replacement that was written stays for the next start, which puts it in place.
    const auto playInMemory = [&](std::string_view cause, bool isDiskFull = false) {
        Visit(chosen.database.get(), visit);
        return Recovery{
            .report =
                fmt::format("It cannot be replaced now ({}): the game plays on from the {} records {}, and "
                            "tries again {}.",
                            cause, chosen.records,
                            isRestored ? fmt::format("of its copy from {}", copied) : "that could be read",
                            isDiskFull ? "once there is room" : "at the next start"),
            .notice = isRestored
                          ? fmt::format("The save is {}: back to {}", what, copied)
                          : fmt::format("The save is {}: the game plays on from what could be read", what),
            .isDiskFull = isDiskFull,
        };
    };
    if (chosen.records > 0 && !isLeftChosen) {
        // A name that something else holds is passed over for the next.
        Written written = Written::No;
        for (int number = 1; number <= kNamesTried && written == Written::No; ++number)
            written = WriteOut(chosen.database.get(), replacement = ReplacementPath(path, number));
        if (written != Written::Yes)
            return playInMemory("its replacement cannot be written", written == Written::NotForWantOfRoom);
    }
    const std::optional<std::string> aside = KeepAside(path);
    if (!aside) return playInMemory("it cannot be kept aside");
    const std::string kept =
        aside->empty() ? "The game" : fmt::format("It is kept as {}, and the game", *aside);

    if (chosen.records == 0) {
        RemoveLeftReplacement(path);
        std::remove(path.c_str());
        SyncFolderOf(path);
        return {.report = fmt::format("{} starts afresh.", kept),
                .notice = fmt::format("The save was {}, and nothing could be read: a new game", what),
                .isReplaced = true};
    }
    if (!Install(replacement, path)) return playInMemory("it cannot be renamed");
    // What reading it may have made beside it.
    RemoveDatabase(replacement);
    if (isRestored)
        return {.report = fmt::format("{} goes back to where it stood at {} ({} records; {} could still be "
                                      "read from the damaged file).",
                                      kept, copied, restored.records, salvaged.records),
                .notice = fmt::format("The save was {}: back to {}", what, copied),
                .isReplaced = true};
    return {.report = fmt::format("{} goes on with the {} records that could still be read.", kept,
                                  salvaged.records),
            .notice = fmt::format("The save was {}: the game goes on from what could be read", what),
            .isReplaced = true};
}

bool IsDamagedWhenRead(const std::string& path) {
    const Copy copy = ReadIntoMemory(path);
    return copy.database && copy.unreadable.empty() && !copy.isWhole;
}

bool ReadWithoutWriting(const std::string& path, const RecordVisit& visit) {
    const Copy copy = ReadIntoMemory(path);
    Visit(copy.database.get(), visit);
    return copy.database && copy.unreadable.empty();
}

}  // namespace engine
