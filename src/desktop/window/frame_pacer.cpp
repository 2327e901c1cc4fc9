#include "desktop/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace desktop {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point previous = std::exchange(_frameStart, Clock::now());
    return std::chrono::duration<double>(_frameStart - previous).count();
}

}  // namespace desktop
