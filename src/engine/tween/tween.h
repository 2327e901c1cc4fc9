#pragma once

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"

namespace engine {

/// Refers to a running animation, and knows when that has ended; on an ended or empty one every operation
/// does nothing. A tween runs in game time from the frame after it was made, with the out-quadratic ease
/// unless told otherwise, and dies with its target. Awaiting it waits until it has completed or been killed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays it `count` times in all, every second time backwards.
    Tween SetYoyoLoops(int count) const;
    /// It also dies with this object.
    Tween TieTo(const Object& object) const;

    /// Called after the delay.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsRunning() const;
    /// Ends it where it stands.
    void Kill() const;

    struct End;
    End operator co_await() const;

private:
    friend class Tweener;

    std::uint32_t _index = 0;
    std::uint64_t _id = 0;
};

struct Tween::End final : Wait {
    explicit End(Tween awaited) : tween(awaited) {}
    bool IsOver() override { return !tween.IsRunning(); }
    bool await_ready() { return CanSkip(); }
    void await_suspend(std::coroutine_handle<> coroutine);

    Tween tween;
};

inline Tween::End Tween::operator co_await() const {
    return End(*this);
}

/// Tweens on one timeline, which is linear unless given an ease. Each plays once, and ends with the sequence.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& target);

    /// Plays it after everything added so far.
    Sequence& Append(Tween tween);
    /// Plays it from this many seconds into the sequence.
    Sequence& Insert(float at, Tween tween);
};

/// Applies eased progress. On the first call `isFirst` is set: the moment to read start values.
using TweenStep = Callback<void(float progress, bool isFirst)>;

Tween StartTween(const Object& target, float duration, TweenStep step);

template <class T>
T ValueBetween(const T& from, const T& to, float progress) {
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(std::llrint(Lerp<double>(from, to, progress)));
    else if constexpr (std::is_same_v<T, Quat>)
        return Slerp(from, to, progress);
    else
        return Lerp(from, to, progress);
}

/// Tweens a number, vector, colour or rotation from what `get` gives when the tween starts.
template <class T, class Getter, class Setter>
Tween TweenValue(const Object& target, Getter get, Setter set, T to, float duration) {
    return StartTween(target, duration, [get, set, to, from = to](float progress, bool isFirst) mutable {
        if (isFirst) from = get();
        set(progress == 1 ? to : ValueBetween(from, to, progress));
    });
}

void KillTweens(const Object& target);
/// Jumps the target's tweens to their ends.
void CompleteTweens(const Object& target);
/// Gives back the memory that ended tweens have left for reuse.
void ClearCachedTweens();

}  // namespace engine
