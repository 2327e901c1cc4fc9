/*
 * Keeps the level's name and try count in the preferences, and times the level in a State shared
 * by all calls. A start notes the game time, each recorded pause adds to a paused total, and the
 * duration is the time since the start less that total. HandleResumedTime relies on
 * LastPostedProgressionEvent, which is only read here, to tell whether the level was paused.
 */
#include "backend/progression/progression_tracker.h"

#include <cmath>

#include <fmt/core.h>

#include "backend/text_conversion.h"
#include "backend/utilities.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"

namespace DrennicSDK {
namespace {

constexpr std::string_view kLevelKey = "Drennic_Player_Game_Level";
constexpr double kSecondsBetweenAdvances = 2;

// The level's name is part of the key, so each level has a count of its own, as in
// "Drennic_Player_Game_Level_7_Try_Count".
std::string TryCountKey() {
    return fmt::format("{}_{}_Try_Count", kLevelKey, ProgressionTracker::GetPlayerLevel());
}

/// Takes a whole number in any style: "7", " 1,000 ", "7.0", "1e3".
std::optional<std::int64_t> LevelNumber(std::string name) {
    std::erase(name, ',');
    const std::optional<double> number = ConvertText<double>(name);
    // Fractions, NaN and infinities are turned away as well as numbers beyond the range of int, so
    // the cast below is exact and adding one cannot overflow.
    if (!number || std::trunc(*number) != *number || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

}  // namespace

std::string ProgressionTracker::GetPlayerLevel() {
    return std::string(Service<Preferences>().GetString(kLevelKey, "1"));
}

void ProgressionTracker::SetPlayerLevel(std::string_view level) {
    Service<Preferences>().SetString(kLevelKey, level);
}

// After an advance at 50 s, a call at 51.5 s is ignored and one at 52 s counts. The initial time
// of -100 lets the very first call through even at game time 0. A level named "1,000" becomes
// "1001".
void ProgressionTracker::IncrementPlayerLevel() {
    if (Time::Now() - Shared().LastLevelIncrementTime < kSecondsBetweenAdvances) return;
    // A name that is no whole number stays as it is, but the call still starts the two-second
    // wait.
    if (const auto number = LevelNumber(GetPlayerLevel())) SetPlayerLevel(std::to_string(*number + 1));
    Shared().LastLevelIncrementTime = Time::Now();
}

int ProgressionTracker::CurrentLevelTryCount() {
    return Service<Preferences>().GetInt(TryCountKey());
}

void ProgressionTracker::IncrementLevelTryCount() {
    Utilities::AdvanceCounter(TryCountKey(), 0);
}

void ProgressionTracker::StartLevelDurationRecord() {
    State& state = Shared();
    // A second start while the level is being played changes nothing, so the first start time
    // stands.
    if (std::exchange(state.IsLevelPlaying, true)) return;
    state.PausedLevelDuration = 0;
    state.LevelStartTime = Time::Now();
}

void ProgressionTracker::StopLevelDurationRecord() {
    State& state = Shared();
    state.IsLevelPlaying = false;
    // Must come before the two resets, as it reads both values. A level started at 10 s, paused
    // for 5 s and stopped at 40 s lasted 25 s.
    CalculateLevelDuration();
    state.LevelStartTime = 0;
    state.PausedLevelDuration = 0;
}

void ProgressionTracker::CalculateLevelDuration() {
    State& state = Shared();
    state.CurrentLevelDuration = RoundToTenth(Time::Now() - state.LevelStartTime - state.PausedLevelDuration);
}

// Brings the duration up to date at the moment of the pause, without marking the level as stopped.
void ProgressionTracker::HandlePausedTime() {
    if (!Shared().IsLevelPlaying) return;
    RecordPausedTime();
    CalculateLevelDuration();
}

void ProgressionTracker::HandleResumedTime() {
    if (Shared().LastPostedProgressionEvent != LevelEvent::Pause) return;
    AddPausedDuration();
    // Marks the level as running, so that a following StartLevelDurationRecord keeps the times
    // gathered so far instead of beginning anew.
    Shared().IsLevelPlaying = true;
}

void ProgressionTracker::RecordPausedTime() {
    Shared().PausedTime = Time::Now();
}

void ProgressionTracker::AddPausedDuration() {
    State& state = Shared();
    // Zero means that no pause has been recorded, and then there is nothing to add.
    if (state.PausedTime > 0) state.PausedLevelDuration += Time::Now() - state.PausedTime;
}

}  // namespace DrennicSDK
