#pragma once

#include "framework/prelude.h"

/// Timed waits that count from the call, not from the `co_await`. They are plain values in the routine's own
/// frame, so waiting allocates nothing and there is nothing to give back.
class BetterWaitForSeconds {
    template <double (*Clock)()>
    class Deadline final : public engine::Wait {
    public:
        explicit Deadline(float seconds) { Initialize(seconds); }

        void Initialize(float seconds) { waitUntil = Clock() + seconds; }
        bool keepWaiting() const { return Clock() < waitUntil - Time::kTolerance; }
        bool IsOver() override { return !keepWaiting(); }

    private:
        double waitUntil = 0;
    };

public:
    using WaitForSeconds = Deadline<&Time::Now>;
    using WaitForSecondsRealtime = Deadline<&Time::RealNow>;

    static WaitForSeconds Wait(float seconds) { return WaitForSeconds(seconds); }
    static WaitForSecondsRealtime WaitRealtime(float seconds) { return WaitForSecondsRealtime(seconds); }
};
