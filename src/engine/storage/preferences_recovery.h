#pragma once

#include <string>

namespace engine {

/// Where the save at `path` is copied at each start, for a later start that finds it damaged.
std::string CopyAtStartPath(const std::string& path);

/// Replaces the copy of the save at `path` by the save as it is now. A failure is logged and leaves the older
/// copy.
void KeepCopyAtStart(const std::string& path);

/// Moves the damaged save at `path` aside and puts in its place the records that can still be read from it,
/// or the copy from the start of the last run when that holds more. Returns what became of the save, for the
/// player.
std::string ReplaceDamaged(const std::string& path);

}  // namespace engine
