#pragma once

#include <chrono>

namespace desktop {

/// Holds the frame loop to a rate by sleeping, whatever the display's own rate is.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the previous call returned.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _frameStart = Clock::now();
    Clock::time_point _due = _frameStart;
};

}  // namespace desktop
