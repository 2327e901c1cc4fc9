#pragma once

#include <string>

#include "backend/drennic_enums.h"
#include "engine/core/services.h"

namespace DrennicSDK {

/// The current level's name and try count, which are stored, and its duration. Times are game time.
class ProgressionTracker {
public:
    struct State {
        double CurrentLevelDuration = 0;
        double PausedLevelDuration = 0;
        double PausedTime = 0;
        LevelEvent LastPostedProgressionEvent = LevelEvent::None;
        double LastLevelIncrementTime = -100;
        double LevelStartTime = 0;
        bool IsLevelPlaying = false;
    };
    static State& Shared() { return engine::SystemOf<State>(); }

    static std::string GetPlayerLevel();
    static void SetPlayerLevel(std::string_view level);
    /// Counts a level whose name is a number up by one, at most once in 2 s.
    static void IncrementPlayerLevel();

    static int CurrentLevelTryCount();
    static void IncrementLevelTryCount();

    static void StartLevelDurationRecord();
    static void StopLevelDurationRecord();
    static void CalculateLevelDuration();

    /// For a loss of focus.
    static void HandlePausedTime();
    /// For a gain of focus: a level that was reported as paused goes on.
    static void HandleResumedTime();
    static void RecordPausedTime();
    static void AddPausedDuration();
};

}  // namespace DrennicSDK
