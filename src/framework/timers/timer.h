#pragma once

#include <memory>
#include <string>

#include "framework/prelude.h"

namespace TW::Kessit::Utilities {

/// Calls an action at intervals, `iteration` times or, when that is negative, until it is stopped. Timers end
/// with their scene.
class Timer {
public:
    using Ptr = std::shared_ptr<Timer>;

    /// With `triggerImmediately` the first firing happens inside the call.
    static Ptr Create(Action action, float interval, std::string functionID, bool stopAllWithSameID,
                      bool useUnscaledDeltaTime, int iteration = -1, bool triggerImmediately = false);
    static Ptr Create(Action action, float interval, int iteration = -1, bool triggerImmediately = false);
    static Ptr Create(Action action, float interval, std::string functionID, int iteration = -1,
                      bool triggerImmediately = false);
    static Ptr Create(Action action, float interval, bool useUnscaledTime, std::string functionID,
                      int iteration = -1, bool triggerImmediately = false);
    static Ptr Create(Action action, float interval, std::string functionID, bool stopAllWithSameID,
                      int iteration = -1, bool triggerImmediately = false);

    /// Stops the oldest timer of that name.
    static void StopTimer(std::string_view name);
    static void StopAllTimers(std::string_view name);
    /// The oldest timer of that name, or null.
    static Ptr GetTimer(std::string_view name);
    static bool IsFuncActive(std::string_view name) { return GetTimer(name) != nullptr; }
    static void RemoveTimer(const Timer& timer);

    void DestroySelf() const { RemoveTimer(*this); }
    /// Sets the time left until the next firing.
    void SkipIntervalTo(float seconds) { interval = seconds; }
    float GetBaseInterval() const { return baseInterval; }
    void SetBaseInterval(float seconds) { baseInterval = seconds; }
    /// One frame's step, with one firing at most.
    void UpdateTimer();

    /// Called one interval after a counted timer's last firing.
    Action OnTimerEnds;

private:
    void Fire();

    float interval = 0;
    float baseInterval = 0;
    bool useUnscaledDeltaTime = false;
    int iteration = -1;
    std::string functionID;
    Action action;
};

}  // namespace TW::Kessit::Utilities
