#pragma once

#include "framework/prelude.h"

namespace Units {

/// Paces a character that has found nothing to do: it tries again once a second.
class RetryTimer {
public:
    void Restart() { _lastTimeTried = Time::Now(); }
    bool IsDue() const { return Time::Now() > _lastTimeTried + _tryDelay; }

private:
    static constexpr float _tryDelay = 1;

    double _lastTimeTried = 0;
};

}  // namespace Units
