#pragma once

#include <vector>

#include "framework/timers/timer.h"

/// Steps every timer once a frame, oldest first.
class TimerManager : public Component {
public:
    using Timer = TW::Kessit::Utilities::Timer;

    /// Makes a manager when the scene has none.
    static TimerManager& Instance();

    const std::vector<Timer::Ptr>& Timers() const { return _timers; }
    void SetTimers(std::vector<Timer::Ptr> timers) { _timers = std::move(timers); }
    void Add(Timer::Ptr timer) { _timers.push_back(std::move(timer)); }
    void Remove(const Timer& timer);

    void OnEnable() override { instance = this; }
    void OnFrame() override;

private:
    static inline Handle<TimerManager> instance;

    std::vector<Timer::Ptr> _timers;
    /// The timer that the running step comes to next; a removal keeps it on that timer.
    std::size_t _next = 0;
};
