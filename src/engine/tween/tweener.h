#pragma once

#include <deque>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Holds and advances the world's tweens. The game reaches it through `Tween`.
class Tweener {
public:
    struct State {
        std::uint64_t id = 0;
        Lifetime target;
        Lifetime tie;
        std::uint64_t birthFrame = 0;
        double elapsed = 0;
        float duration = 0;
        float delay = 0;
        int loops = 1;
        Ease ease = Ease::OutQuad;
        bool hasStarted = false;
        bool hasCompleted = false;

        /// A sequence has no step but a list of parts, in order of their delays.
        TweenStep step;
        Tween firstPart;
        Tween nextPart;
        bool isPart = false;

        Action onStart;
        Action onUpdate;
        Action onComplete;
        RoutineHandle awaiter;

        bool IsOrphaned() const { return target.HasEnded() || tie.HasEnded(); }
    };

    Tween Start(const Object& target, float duration, const TweenStep& step);
    /// Null once the tween has ended.
    State* Find(Tween tween);
    void AddPart(Tween sequence, float at, Tween part);
    void Kill(Tween tween);
    void KillAllOf(const Object& target);
    void CompleteAllOf(const Object& target);

    void Step();
    void ClearCache();

private:
    void End(State& state);
    void Advance(Tween tween, double seconds);
    /// Shows the tween as it is `time` after it was made.
    void Seek(State& state, double time);

    std::deque<State> _states;
    std::vector<std::uint32_t> _free;
    /// A state is reused only after it has left this list, so a callback may kill its own tween.
    std::vector<Tween> _order;
};

}  // namespace engine
