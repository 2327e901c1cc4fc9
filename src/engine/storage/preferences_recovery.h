#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/preferences_file.h"

namespace engine {

using RecordVisit = PreferencesFile::Visit;

/// For the player, when a file of the save cannot be read now.
constexpr const char* kUnreadableNotice = "The save could not be read: it is left for the next start";
constexpr const char* kUnreadableCopyNotice =
    "The copy of the save could not be read: it is left for the next start";

/// Says that the file `name` of the save cannot be read now, and why.
std::string CannotBeRead(std::string_view name, std::string_view cause);

/// Where the save at `path` is copied at each start, for a later start that finds it damaged: the first of
/// the copy's names at which nothing stands that cannot be replaced.
std::string CopyAtStartPath(const std::string& path);

/// Replaces the copy of the save at `path` by the save as it is now, unless the copy is the later of the two
/// or cannot be read now. A failure is logged and leaves the older copy. Gives what the player is to be told
/// of it, if anything.
std::string KeepCopyAtStart(const std::string& path);

/// Moves aside, unread, whatever stands where a rollback journal of the database at `path` would. Neither the
/// save, which keeps its log in another form, nor its copy, which is written whole, has a journal of its own,
/// and SQLite would roll another database's into them. Gives why it cannot be moved, if it cannot.
std::error_code SetJournalAside(const std::string& path);

/// What the files beside a save hold that a start may put in its place.
enum class Kept { Nothing, Records, Unreadable };

/// What the copy of the save at `path`, and a replacement that an earlier start stopped before it put in
/// place, hold: records, when either does, or `Unreadable` when either stands there and cannot be read now.
Kept KeptBeside(const std::string& path);

/// Removes what an earlier start left of a replacement for the save at `path`, which is sound.
void RemoveLeftReplacement(const std::string& path);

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
    /// When it is because a file could not be read now: which, and why.
    std::string unreadable;
};

/// Puts in place of the damaged, empty or missing save at `path` the records that can still be read from it,
/// or the copy from the start of the last run when that holds more, and keeps the old file beside it. When
/// one of them cannot be read now, nothing is moved.
/// Whatever happens meanwhile, the save is there under its name. When no replacement can be written, nothing
/// is moved, and `visit` gets the records instead. `what` says what is wrong with the save, for the player.
Recovery ReplaceDamaged(const std::string& path, std::string_view what, const RecordVisit& visit);

/// Whether the save at `path`, read without writing anything, fails the checks that a save must pass to be
/// opened. A file that cannot be read now is not judged.
bool IsDamagedWhenRead(const std::string& path);

/// Hands `visit` what can be read of the save at `path`, writing nothing. Gives false when the file stands
/// there and cannot be read now.
bool ReadWithoutWriting(const std::string& path, const RecordVisit& visit);

}  // namespace engine
