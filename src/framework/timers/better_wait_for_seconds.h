#pragma once

#include <deque>
#include <vector>

#include "framework/prelude.h"

/// Pooled timed waits that count from the call, not from the `co_await`. A wait serves one routine, and goes
/// back to its pool when it is found to be over; one whose routine was stopped stays out.
class BetterWaitForSeconds {
public:
    static constexpr int POOL_INITIAL_SIZE = 5;

    template <double (*Clock)()>
    class PooledWait final {
    public:
        PooledWait() = default;
        PooledWait(const PooledWait&) = delete;

        void Initialize(float seconds) { waitUntil = Clock() + seconds; }
        bool keepWaiting() {
            if (Clock() < waitUntil - Time::kTolerance) return true;
            Pool(*this);
            return false;
        }
        auto operator co_await() { return Poller(*this); }

    private:
        friend class BetterWaitForSeconds;

        /// Stands in for it in the routine's frame, where the compiler would otherwise put a copy.
        struct Poller final : engine::Wait {
            explicit Poller(PooledWait& polled) : wait(polled) {}
            bool IsOver() override { return !wait.keepWaiting(); }
            PooledWait& wait;
        };

        double waitUntil = 0;
        bool _isPooled = false;
    };
    using WaitForSeconds = PooledWait<&Time::Now>;
    using WaitForSecondsRealtime = PooledWait<&Time::RealNow>;

    static WaitForSeconds& Wait(float seconds) { return Take<WaitForSeconds>(seconds); }
    static WaitForSecondsRealtime& WaitRealtime(float seconds) {
        return Take<WaitForSecondsRealtime>(seconds);
    }
    /// One that is given back twice is held once.
    template <class Kind>
    static void Pool(Kind& wait) {
        if (!std::exchange(wait._isPooled, true)) SystemOf<Waits<Kind>>().idle.push_back(&wait);
    }

private:
    /// The world's waits of one kind.
    template <class Kind>
    struct Waits {
        Waits() {
            for (int i = 0; i < POOL_INITIAL_SIZE; ++i) Grow();
        }
        void Grow() { idle.emplace_back(&all.emplace_back())->_isPooled = true; }

        std::deque<Kind> all;
        std::vector<Kind*> idle;
    };

    template <class Kind>
    static Kind& Take(float seconds) {
        auto& waits = SystemOf<Waits<Kind>>();
        if (waits.idle.empty()) waits.Grow();
        Kind& wait = *waits.idle.back();
        waits.idle.pop_back();
        wait._isPooled = false;
        wait.Initialize(seconds);
        return wait;
    }
};
