#include "engine/storage/preferences.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/storage/preferences_file.h"
#include "engine/storage/preferences_recovery.h"

namespace engine {
namespace {

/// About a second of frames: a full disk should not cost every frame a failed transaction.
constexpr int kCommitsBetweenRetries = 60;

}  // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const std::string& path) {
    try {
        Load(path);
    } catch (const PreferencesFile::Error& error) {
        if (!error.isDamage)
            throw std::runtime_error(fmt::format(
                "cannot open the saved game {} ({}): check its rights and the free space, or choose another "
                "folder with --data-dir",
                path, error.what()));
        _file.reset();
        _slots.clear();
        Log::Warning(fmt::format("The saved game is damaged ({}). {}", error.what(), ReplaceDamaged(path)));
        Load(path);
        return;
    }
    if (!_slots.empty()) KeepCopyAtStart(path);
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
    try {
        if (_file) Write();
    } catch (const PreferencesFile::Error& error) {
        _file->Abandon();
        _commitsUntilRetry = kCommitsBetweenRetries;
        const Failure failure = error.isDiskFull ? Failure::DiskFull : Failure::Other;
        if (std::exchange(_failure, failure) != failure)
            Log::Error(fmt::format("Cannot save the game ({}); trying again.", error.what()));
        return;
    }
    for (auto* entry : _changed) entry->second.changed = false;
    _changed.clear();
    _commitsUntilRetry = 0;
    if (std::exchange(_failure, Failure::None) != Failure::None) Log::Info("The game is saved again.");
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

void Preferences::Load(const std::string& path) {
    _file = std::make_unique<PreferencesFile>(path);
    _file->ReadAll([this](std::string key, Value value) { _slots[std::move(key)].value = std::move(value); });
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
