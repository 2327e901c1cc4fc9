#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class PreferencesFile;
struct UnusableFile;

/// The key-value store of integers and texts. Reads come from memory and allocate nothing; the writes of one
/// frame reach the disk together or not at all.
class Preferences {
public:
    /// A stored value that is neither an integer nor a text, as a damaged or foreign file can hold: its bytes
    /// as they are, a number with a fraction written out, or nothing for a null.
    struct Foreign {
        std::string original;
    };
    using Value = std::variant<Foreign, std::int64_t, std::string>;
    /// Why the last commit failed; `None` once one has worked.
    enum class Failure { None, DiskFull, Other };

    /// A store that lives in memory alone.
    Preferences();
    /// Opens or creates the database at `path`, and keeps a copy of it as it was at the start. A damaged one,
    /// one that holds more than the game's table, or an empty or missing one beside a copy that holds a game,
    /// is kept aside, and the store starts on what could still be read from it or on that copy, whichever
    /// holds more records. When the save cannot be written, the store starts on what can be read, and the
    /// failure stands until a commit works. A file that cannot be read now is left as it is for the next
    /// start; while it may hold the game, nothing is written.
    explicit Preferences(const std::string& path);
    ~Preferences();

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// Gives `fallback` also for a value that is no integer or does not fit.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Gives `fallback` also for a value that is no text. The view lasts until the key is next written.
    std::string_view GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The stored value as text, whatever its type: an integer in decimal, bytes as they are; empty when the
    /// key is not stored.
    std::string GetOriginal(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    /// Stores every change since the last commit in one transaction. On a full disk it first frees the room
    /// that the database's log holds, and tries once more. A failure is logged, and what was not stored goes
    /// with a later commit.
    void Commit();
    Failure LastFailure() const { return _failure; }
    /// While the last commit has failed: the file at fault and the cause, when they are known.
    const std::string& FailureCause() const { return _failureCause; }
    /// When this start found the save damaged, empty or missing: what became of it, in a few words.
    const std::string& RecoveryNotice() const { return _recoveryNotice; }

private:
    struct Slot {
        Value value;
        bool changed = false;
    };
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Slots = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

    void Start();
    /// Opens the database for writing. Only the start waits for a lock, and `lockWait` says how long.
    void Open(std::chrono::milliseconds lockWait = {});
    void Load();
    void Write();
    /// Takes a record of the save.
    void Keep(std::string key, Value value);
    /// Replaces the save that could not be replaced at the start for want of room, and notes every record for
    /// the next write.
    void Mend();
    /// Plays on from what can be read of the save or else its copy, without writing, while a file of the save
    /// cannot be used.
    void PlayWithout(const UnusableFile& unusable);
    /// Plays on from what can be read of the save, without writing, until a later commit can open it.
    void PlayFromWhatCanBeRead(Failure failure, const std::string& cause);
    /// Notes why the game cannot be saved, and logs it when that changes.
    void Fail(Failure failure, std::string cause, std::string_view report);
    const Value* Find(std::string_view key) const;
    /// The key's value, created if need be and noted for the next commit.
    Value& Change(std::string_view key);

    Slots _slots;
    std::vector<Slots::value_type*> _changed;
    std::string _path;
    std::unique_ptr<PreferencesFile> _file;
    /// While there is no file: whether a later commit may open it. It may not after a recovery that could
    /// not write, as the file on disk is still the damaged one.
    bool _isOpenedLater = false;
    /// While the save on disk is damaged, empty or missing, and there was no room to replace it: what is
    /// wrong with it. A later commit replaces it first.
    std::string_view _unmended;
    int _commitsUntilRetry = 0;
    Failure _failure = Failure::None;
    std::string _failureCause;
    std::string _recoveryNotice;
};

}  // namespace engine
