/*
 * Finds or makes the scene's manager and steps its timers by index, so that their actions may add
 * or remove timers during the step.
 */
#include "framework/timers/timer_manager.h"

REGISTER_TYPE(TimerManager);

TimerManager& TimerManager::Instance() {
    return instance ? *instance : Scene::Current().CreateNode("TimerManager").Add<TimerManager>();
}

void TimerManager::Remove(const Timer& timer) {
    const auto found = std::ranges::find(_timers, &timer, &Timer::Ptr::get);
    if (found == _timers.end()) return;
    // With `_next` at 2, removing index 0 or 1 moves the next timer down to index 1, and `_next`
    // follows it.
    if (static_cast<std::size_t>(found - _timers.begin()) < _next) --_next;
    _timers.erase(found);
}

void TimerManager::OnFrame() {
    for (_next = 0; _next < _timers.size();) {
        // Held here, as it may remove itself.
        const Timer::Ptr timer = _timers[_next++];
        timer->UpdateTimer();
    }
}
