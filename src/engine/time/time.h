#pragma once

#include <cstdint>

#include "engine/core/services.h"

namespace engine {

/// The world's two clocks, in seconds. Game time is scaled and capped per frame; real time is neither.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;
    /// Keeps short hand-over windows open through a slow frame.
    static constexpr float kMaxDelta = 1 / 15.f;
    /// Frame times do not add up exactly: six frames of 1/60 s must count as 0.1 s.
    static constexpr float kTolerance = 1e-4f;

    static double Now() { return Get()._now; }
    static float Delta() { return Get()._delta; }
    static double RealNow() { return Get()._realNow; }
    static float RealDelta() { return Get()._realDelta; }
    static std::uint64_t Frame() { return Get()._frame; }

    static float Scale() { return Get()._scale; }
    static void SetScale(float scale) { Get()._scale = scale; }

private:
    friend class World;

    static Time& Get() { return SystemOf<Time>(); }

    void BeginFrame(float realDelta, bool isGameRunning);
    bool TakeFixedStep();

    double _now = 0;
    double _realNow = 0;
    double _fixedNow = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _scale = 1;
    std::uint64_t _frame = 0;
};

}  // namespace engine
