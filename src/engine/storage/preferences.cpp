#include "engine/storage/preferences.h"

#include <filesystem>
#include <functional>
#include <utility>

#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/storage/preferences_file.h"
#include "engine/storage/preferences_recovery.h"
#include "engine/storage/regular_file.h"

namespace engine {
namespace {

/// About a second of frames: a full disk should not cost every frame a failed transaction.
constexpr int kCommitsBetweenRetries = 60;
/// The start waits for a backup or a viewer that holds the save for a moment. A frame never does.
constexpr std::chrono::milliseconds kLockWaitAtStart{2000};
/// The database and the two files of its log.
constexpr const char* kFilesOfTheSave[] = {"", "-wal", "-shm"};

Preferences::Failure FailureOf(bool isDiskFull) {
    return isDiskFull ? Preferences::Failure::DiskFull : Preferences::Failure::Other;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const std::string& path) : _path(path) {
    Start();
}

void Preferences::Start() {
    // Before SQLite sees either.
    for (const std::string& database : {_path, CopyAtStartPath(_path)}) SetJournalAside(database);
    const RecordVisit take = std::bind_front(&Preferences::Keep, this);
    // What is wrong with the save, when it has to be replaced, and what the log says of it.
    std::string_view what;
    std::string report;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(_path, error);
    const bool isLost = !std::filesystem::exists(status) ||
                        (std::filesystem::is_regular_file(status) && std::filesystem::is_empty(_path, error));
    if (isLost && KeptBeside(_path) != Kept::Nothing) {
        // A failed copy or sync, or a crash, can leave that; what is kept beside it is the game.
        what = std::filesystem::exists(status) ? "empty" : "missing";
        report = fmt::format("The saved game is {}.", what);
    } else {
        try {
            Load();
            if (!_slots.empty()) {
                // A sound save is never replaced.
                RemoveLeftReplacement(_path);
                _recoveryNotice = KeepCopyAtStart(_path);
                return;
            }
            // Another program may leave a sound file without records.
            if (isLost || KeptBeside(_path) == Kept::Nothing) return;
            _file.reset();
            what = "empty";
            report = "The saved game holds no records.";
        } catch (const UnusableFile& unusable) {
            _slots.clear();
            // What stands at the names of a damaged save's log goes aside with it.
            if (unusable.name == std::filesystem::path(_path).filename() || !IsDamagedWhenRead(_path))
                return PlayWithout(unusable);
            what = "damaged";
            report = fmt::format("The saved game is damaged, and {} ({}).", unusable.name, unusable.cause);
        } catch (const PreferencesFile::Error& failure) {
            // On a full disk the save cannot be opened to be checked, but it can still be read.
            if (!failure.isDamage && !(failure.isDiskFull && !isLost && IsDamagedWhenRead(_path))) {
                PlayFromWhatCanBeRead(FailureOf(failure.isDiskFull), failure.what());
                return;
            }
            _file.reset();
            _slots.clear();
            what = "damaged";
            report = failure.isDamage ? fmt::format("The saved game is damaged ({}).", failure.what())
                                      : "The saved game is damaged, as read on a disk too full to open it.";
        }
    }

    const Recovery recovery = ReplaceDamaged(_path, what, take);
    Log::Warning(fmt::format("{} {}", report, recovery.report));
    _recoveryNotice = recovery.notice;
    if (!recovery.isReplaced) {
        // For want of room, it is mended once there is room again.
        if (recovery.isDiskFull) _unmended = what;
        const std::string cause = !recovery.unreadable.empty()
                                      ? recovery.unreadable
                                      : fmt::format("{} is {} and cannot be replaced",
                                                    std::filesystem::path(_path).filename().string(), what);
        Fail(FailureOf(recovery.isDiskFull), cause, cause);
        return;
    }
    try {
        Load();
    } catch (const std::runtime_error& failure) {
        // What was put in place is sound: only the disk or the rights can be at fault now.
        const auto* error = dynamic_cast<const PreferencesFile::Error*>(&failure);
        PlayFromWhatCanBeRead(FailureOf(error && error->isDiskFull), failure.what());
    }
}

void Preferences::Mend() {
    // The same files are judged as at the start, and what is played holds the same records, all of which go
    // into the mended save.
    const Recovery recovery = ReplaceDamaged(_path, _unmended, [](std::string, Value) {});
    if (!recovery.isReplaced) {
        // Not for want of room: it is left for the next start.
        if (!recovery.isDiskFull) _unmended = {};
        throw PreferencesFile::Error(_failureCause, true, recovery.isDiskFull);
    }
    Log::Warning(fmt::format("The saved game is mended now. {}", recovery.report));
    _recoveryNotice = recovery.notice;
    _unmended = {};
    for (auto& entry : _slots)
        if (!std::holds_alternative<Foreign>(entry.second.value) &&
            !std::exchange(entry.second.changed, true))
            _changed.push_back(&entry);
}

void Preferences::PlayWithout(const UnusableFile& unusable) {
    const RecordVisit take = std::bind_front(&Preferences::Keep, this);
    const bool isRead = ReadWithoutWriting(_path, take);
    if (_slots.empty()) ReadWithoutWriting(CopyAtStartPath(_path), take);
    // A file that is no file is never opened; only what the rights forbid may be allowed later. A save that
    // cannot be read now is left for the next start, as what is played from its copy is older.
    _isOpenedLater = isRead && !unusable.isNoFile;
    if (!isRead) _recoveryNotice = kUnreadableNotice;
    Fail(Failure::Other,
         isRead ? fmt::format("{}: {}", unusable.name, unusable.cause)
                : CannotBeRead(unusable.name, unusable.cause),
         unusable.what());
}

void Preferences::PlayFromWhatCanBeRead(Failure failure, const std::string& cause) {
    _file.reset();
    _slots.clear();
    ReadWithoutWriting(_path, std::bind_front(&Preferences::Keep, this));
    _isOpenedLater = true;
    Fail(failure, cause, cause);
}

Preferences::~Preferences() {
    _commitsUntilRetry = 0;
    Commit();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* number = std::get_if<std::int64_t>(Find(key));
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::string_view Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(Find(key));
    return text ? *text : fallback;
}

std::string Preferences::GetOriginal(std::string_view key) const {
    const Value* value = Find(key);
    if (const auto* number = std::get_if<std::int64_t>(value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return value ? std::get<Foreign>(*value).original : std::string();
}

void Preferences::SetInt(std::string_view key, int value) {
    const auto* stored = std::get_if<std::int64_t>(Find(key));
    if (!stored || *stored != value) Change(key) = std::int64_t{value};
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto* stored = std::get_if<std::string>(Find(key));
    if (!stored)
        Change(key) = std::string(value);
    else if (*stored != value)
        std::get<std::string>(Change(key)).assign(value);
}

void Preferences::Commit() {
    if (_changed.empty() || _commitsUntilRetry-- > 0) return;
    if (!_file && !_path.empty() && !_isOpenedLater && _unmended.empty()) return;
    try {
        if (!_unmended.empty()) Mend();
        if (!_file && !_path.empty()) Open();
        if (_file) Write();
    } catch (const UnusableFile& unusable) {
        _commitsUntilRetry = kCommitsBetweenRetries;
        Fail(Failure::Other, fmt::format("{}: {}", unusable.name, unusable.cause), unusable.what());
        return;
    } catch (const PreferencesFile::Error& error) {
        if (_file)
            _file->Abandon();
        else
            // Damaged since the start: it is not to be written to, and the next start replaces it.
            _isOpenedLater = !error.isDamage;
        _commitsUntilRetry = kCommitsBetweenRetries;
        Fail(FailureOf(error.isDiskFull), error.what(), error.what());
        return;
    }
    for (auto* entry : _changed) entry->second.changed = false;
    _changed.clear();
    _commitsUntilRetry = 0;
    _failureCause.clear();
    if (std::exchange(_failure, Failure::None) != Failure::None) Log::Info("The game is saved again.");
}

void Preferences::Fail(Failure failure, std::string cause, std::string_view report) {
    // The file is named unless the cause names it.
    const std::string name = std::filesystem::path(_path).filename();
    _failureCause = cause.starts_with(name) ? std::move(cause) : fmt::format("{}: {}", name, cause);
    if (std::exchange(_failure, failure) == failure) return;
    Log::Error(_file || _isOpenedLater || !_unmended.empty()
                   ? fmt::format("Cannot save the game ({}); trying again.", report)
                   : fmt::format("Cannot save the game ({}) until the next start.", report));
}

void Preferences::Write() {
    const auto write = [this] {
        _file->Begin();
        for (const auto* entry : _changed) _file->Put(entry->first, entry->second.value);
        _file->End();
    };
    try {
        write();
    } catch (const PreferencesFile::Error& error) {
        if (!error.isDiskFull) throw;
        _file->Abandon();
        _file->Checkpoint();
        write();
    }
}

void Preferences::Open(std::chrono::milliseconds lockWait) {
    // SQLite makes its log beside the save, and the start keeps a copy there.
    ExpectWritableFolder(_path);
    if (const std::error_code error = SetJournalAside(_path))
        throw UnusableFile(_path + "-journal", true,
                           fmt::format("it cannot be moved aside: {}", error.message()));
    // SQLite would wait on whatever stands in their place, and report their rights only at the first write.
    for (const char* suffix : kFilesOfTheSave) OpenRegularFile(_path + suffix, true);
    // Through a link, the log would be written elsewhere.
    for (const char* suffix : {"-wal", "-shm"})
        if (struct stat status{}; lstat((_path + suffix).c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            throw UnusableFile(_path + suffix, true, "it is a link");
    std::error_code error;
    const bool isNew = !std::filesystem::exists(_path, error);
    try {
        _file = std::make_unique<PreferencesFile>(_path, lockWait);
    } catch (const PreferencesFile::Error&) {
        // Neither an empty file nor a log is a save.
        if (isNew)
            for (const char* suffix : kFilesOfTheSave) std::filesystem::remove(_path + suffix, error);
        throw;
    }
}

void Preferences::Load() {
    Open(kLockWaitAtStart);
    _file->ReadAll(std::bind_front(&Preferences::Keep, this));
}

void Preferences::Keep(std::string key, Value value) {
    _slots[std::move(key)].value = std::move(value);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto entry = _slots.find(key);
    return entry == _slots.end() ? nullptr : &entry->second.value;
}

Preferences::Value& Preferences::Change(std::string_view key) {
    auto entry = _slots.find(key);
    if (entry == _slots.end()) entry = _slots.emplace(key, Slot{}).first;
    if (!std::exchange(entry->second.changed, true)) _changed.push_back(&*entry);
    return entry->second.value;
}

}  // namespace engine
