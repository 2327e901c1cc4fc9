#pragma once

#include "framework/prelude.h"

namespace TWKessit {

enum class RWStatus { Unavailable, Available, Watching };

/// Knows whether a rewarded ad could be offered, by asking the mediation ten times a second.
class RWStatusHandler : public Component {
public:
    void Setup();

    RWStatus RwStatus() const { return _rwStatus; }
    void SetRwStatus(RWStatus status);

    Event<RWStatus> OnRwStatusChange;

private:
    Routine CheckRewardVideo();

    RWStatus _rwStatus = RWStatus::Unavailable;
    RoutineHandle _rwCheckCor;
};

}  // namespace TWKessit
