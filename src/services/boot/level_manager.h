#pragma once

#include "framework/prelude.h"

/// A marker type without members.
class Refresh {};

namespace TW::Kessit {

/// Announces the start and the end of a level.
struct LevelManager {
    static inline Event<> LevelStart;
    static inline Event<> LevelComplete;
    static inline Event<> LevelFail;
    static inline bool IsLevelPlaying = false;

    static void StartLevel() {
        LevelStart();
        IsLevelPlaying = true;
    }

    static void InitLevelComplete() {
        IsLevelPlaying = false;
        LevelComplete();
    }

    static void InitLevelFail() {
        IsLevelPlaying = false;
        LevelFail();
    }
};

}  // namespace TW::Kessit
