/*
 * Advances both clocks by a frame, then grants fixed steps while game time covers them.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realDelta, bool isGameRunning) {
    ++_frame;
    _realDelta = realDelta;
    _realNow += realDelta;
    _delta = isGameRunning ? std::min(realDelta * _scale, kMaxDelta) : 0;
    _now += _delta;
}

bool Time::TakeFixedStep() {
    // At 0.05 s of game time two steps pass; a third needs 0.06.
    if (_fixedNow + kFixedDelta > _now + kTolerance) return false;
    _fixedNow += kFixedDelta;
    return true;
}

}  // namespace engine
