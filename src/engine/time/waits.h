#pragma once

#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

/// A span of time to await; even one of 0 lets a frame pass. It is a plain value and may be kept and reused.
template <double (*Clock)()>
class Span {
public:
    explicit constexpr Span(float seconds) : _seconds(seconds) {}

    auto operator co_await() const { return Deadline(Clock() + _seconds - Time::kTolerance); }

private:
    struct Deadline final : Wait {
        explicit Deadline(double at) : time(at) {}
        bool IsOver() override { return Clock() >= time; }
        double time;
    };

    float _seconds;
};

using Seconds = Span<&Time::Now>;
using RealSeconds = Span<&Time::RealNow>;

struct NextFrame final : Wait {
    NextFrame() = default;
    bool IsOver() override { return true; }
};

/// Waits for a condition; does not wait at all when that already holds.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}

    bool IsOver() override { return _condition(); }
    bool await_ready() { return CanSkip(); }

private:
    Condition _condition;
};

}  // namespace engine
