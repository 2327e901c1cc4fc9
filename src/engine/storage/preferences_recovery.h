#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/preferences_file.h"

namespace engine {

using RecordVisit = PreferencesFile::Visit;

/// Where the save at `path` is copied at each start, for a later start that finds it damaged.
std::string CopyAtStartPath(const std::string& path);

/// Replaces the copy of the save at `path` by the save as it is now, unless the copy holds more records. A
/// failure is logged and leaves the older copy.
void KeepCopyAtStart(const std::string& path);

/// Moves aside, unread, whatever stands where a rollback journal of the database at `path` would. Neither the
/// save, which keeps its log in another form, nor its copy, which is written whole, has a journal of its own,
/// and SQLite would roll another database's into them. Gives why it cannot be moved, if it cannot.
std::error_code SetJournalAside(const std::string& path);

/// Whether the copy of the save at `path` holds any record.
bool CopyAtStartHoldsRecords(const std::string& path);

/// Whether an earlier start stopped halfway through replacing a damaged save, after the replacement was
/// written. What such a start left unfinished is removed.
bool IsReplacementLeft(const std::string& path);

/// What became of a save that could not be used as it was.
struct Recovery {
    /// For the log: what became of the save, and where the old file is kept.
    std::string report;
    /// For the player, in a few words.
    std::string notice;
    /// Whether the save on disk holds what the store starts on. Otherwise nothing was moved, and the records
    /// were handed over from memory.
    bool isReplaced = false;
    /// Whether it is for want of room that nothing was moved.
    bool isDiskFull = false;
};

/// Puts in place of the damaged, empty or missing save at `path` the records that can still be read from it,
/// or the copy from the start of the last run when that holds more, and keeps the old file beside it.
/// Whatever happens meanwhile, the save is there under its name. When no replacement can be written, nothing
/// is moved, and `visit` gets the records instead. `what` says what is wrong with the save, for the player.
Recovery ReplaceDamaged(const std::string& path, std::string_view what, const RecordVisit& visit);

/// Hands `visit` what can be read of the save at `path`, writing nothing.
void ReadWithoutWriting(const std::string& path, const RecordVisit& visit);

}  // namespace engine
