/*
 * Builds timers and counts them down under the manager that holds them. `Create` fills in a timer
 * and hands it to the manager, whose frame step calls `UpdateTimer`; the shorter overloads forward
 * to the first. Lookups by name scan the manager's list, and a timer ends by being removed from
 * it.
 */
#include "framework/timers/timer.h"

#include "framework/timers/timer_manager.h"

namespace TW::Kessit::Utilities {

Timer::Ptr Timer::Create(Action action, float interval, std::string functionID, bool stopAllWithSameID,
                         bool useUnscaledDeltaTime, int iteration, bool triggerImmediately) {
    // Comes before the new timer is listed, so that it is not stopped too, and before `functionID`
    // is moved from.
    if (stopAllWithSameID) StopAllTimers(functionID);

    auto timer = std::make_shared<Timer>();
    timer->interval = timer->baseInterval = interval;
    timer->useUnscaledDeltaTime = useUnscaledDeltaTime;
    timer->iteration = iteration;
    timer->functionID = std::move(functionID);
    timer->action = action;
    // Counts as one of the iterations: with 3, two firings are left. The timer is not listed yet,
    // so a lookup by name inside the action does not find it.
    if (triggerImmediately && iteration != 0) timer->Fire();

    TimerManager::Instance().Add(timer);
    return timer;
}

Timer::Ptr Timer::Create(Action action, float interval, int iteration, bool triggerImmediately) {
    return Create(action, interval, std::string(), false, false, iteration, triggerImmediately);
}

Timer::Ptr Timer::Create(Action action, float interval, std::string functionID, int iteration,
                         bool triggerImmediately) {
    return Create(action, interval, std::move(functionID), false, false, iteration, triggerImmediately);
}

Timer::Ptr Timer::Create(Action action, float interval, bool useUnscaledTime, std::string functionID,
                         int iteration, bool triggerImmediately) {
    return Create(action, interval, std::move(functionID), false, useUnscaledTime, iteration,
                  triggerImmediately);
}

Timer::Ptr Timer::Create(Action action, float interval, std::string functionID, bool stopAllWithSameID,
                         int iteration, bool triggerImmediately) {
    return Create(action, interval, std::move(functionID), stopAllWithSameID, false, iteration,
                  triggerImmediately);
}

void Timer::StopTimer(std::string_view name) {
    if (const Ptr timer = GetTimer(name)) timer->DestroySelf();
}

// Each pass searches again from the front, since a removal changes the list being scanned.
void Timer::StopAllTimers(std::string_view name) {
    while (const Ptr timer = GetTimer(name)) timer->DestroySelf();
}

Timer::Ptr Timer::GetTimer(std::string_view name) {
    for (const Ptr& timer : TimerManager::Instance().Timers())
        if (timer->functionID == name) return timer;
    return nullptr;
}

void Timer::RemoveTimer(const Timer& timer) {
    TimerManager::Instance().Remove(timer);
}

void Timer::UpdateTimer() {
    interval -= useUnscaledDeltaTime ? Time::RealDelta() : Time::Delta();
    if (interval > 0) return;

    // One interval has passed since the count ran out. The callback runs while the timer is still
    // listed; if it stops the timer itself, `DestroySelf` finds nothing to remove.
    if (iteration == 0) {
        if (OnTimerEnds) OnTimerEnds();
        DestroySelf();
    } else {
        // With a base of 1, a frame that leaves -0.25 fires and then waits 0.75. A base set by the
        // action already counts here.
        Fire();
        // Carrying the overshoot keeps the period from drifting.
        interval += baseInterval;
    }
}

void Timer::Fire() {
    action();
    // A negative count is left alone, so it never reaches 0.
    if (iteration > 0) --iteration;
}

}  // namespace TW::Kessit::Utilities
