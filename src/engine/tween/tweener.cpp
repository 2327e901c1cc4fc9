/*
 * Keeps tween states in reusable slots and moves them on once per `Step`. `Advance` adds the time,
 * and `Seek` turns it into progress and runs the callbacks, going down into the parts of a
 * sequence. Ending a tween only clears its id; its slot becomes free when `Step` sweeps `_order`
 * after the loop. Until then the state stays readable, which the callbacks rely on.
 */
#include "engine/tween/tweener.h"

#include "engine/core/guard.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace engine {

Tween Tweener::Start(const Object& target, float duration, const TweenStep& step) {
    // Counted per process, so that a handle from an earlier world matches nothing.
    static std::uint64_t lastId = 0;

    if (_free.empty()) {
        _free.push_back(static_cast<std::uint32_t>(_states.size()));
        _states.emplace_back();
    }
    Tween tween;
    tween._index = _free.back();
    tween._id = ++lastId;
    _free.pop_back();
    _states[tween._index] = {.id = tween._id,
                             .target = target.Life(),
                             .birthFrame = Time::Frame(),
                             .duration = duration,
                             .step = step};
    _order.push_back(tween);
    return tween;
}

Tweener::State* Tweener::Find(Tween tween) {
    // Ended states have id 0 too, so without the first test an empty handle would match an ended
    // slot 0. The index may lie past the end once `ClearCache` has shrunk the list.
    if (tween._id == 0 || tween._index >= _states.size()) return nullptr;
    State& state = _states[tween._index];
    return state.id == tween._id ? &state : nullptr;
}

void Tweener::AddPart(Tween sequence, float at, Tween part) {
    State* whole = Find(sequence);
    State* added = Find(part);
    if (!whole || !added) return;
    // From here on `Advance` and `Kill` pass over the part; it moves and ends only through its
    // sequence.
    added->isPart = true;
    added->delay += at;
    whole->duration = std::max(whole->duration, added->delay + added->duration);

    // Walks to the link to rewrite, be it the head or some part's `nextPart`. The `<=` puts a part
    // behind those of equal delay, so they play in the order they were added.
    Tween* link = &whole->firstPart;
    while (Find(*link) && Find(*link)->delay <= added->delay) link = &Find(*link)->nextPart;
    added->nextPart = std::exchange(*link, part);
}

void Tweener::Kill(Tween tween) {
    State* state = Find(tween);
    if (state && !state->isPart) End(*state);
}

void Tweener::KillAllOf(const Object& target) {
    // Killing leaves `_order` as it is, so the loop may go on.
    for (const Tween tween : _order)
        if (_states[tween._index].target == target.Life()) Kill(tween);
}

void Tweener::CompleteAllOf(const Object& target) {
    // Callbacks may start tweens and so grow `_order`: an index survives that, and the fixed count
    // leaves the newcomers out.
    for (std::size_t i = 0, count = _order.size(); i < count; ++i) {
        const State* state = Find(_order[i]);
        // Enough time to finish from any point: a delay of 0.5 and three passes of 2 seconds make
        // 6.5. An endless tween has no end to jump to.
        if (state && state->target == target.Life() && state->loops != Tween::kForever)
            Advance(_order[i], state->delay + state->duration * static_cast<float>(state->loops));
    }
}

void Tweener::Step() {
    const std::uint64_t frame = Time::Frame();
    const float delta = Time::Delta();
    for (std::size_t i = 0, count = _order.size(); i < count; ++i)
        if (_states[_order[i]._index].birthFrame != frame) Advance(_order[i], delta);

    std::erase_if(_order, [this](Tween tween) {
        if (Find(tween)) return false;
        _free.push_back(tween._index);
        return true;
    });
}

void Tweener::ClearCache() {
    // Only the tail can go, since handles hold indices. With five states and slots 4, 1 and 3
    // free, 4 and 3 are dropped, and 1 stays because state 2 is in use.
    std::ranges::sort(_free);
    while (!_free.empty() && _free.back() + 1 == _states.size()) {
        _free.pop_back();
        _states.pop_back();
    }
}

void Tweener::End(State& state) {
    state.id = 0;
    // `nextPart` can still be read after `End`, which touches nothing but ids.
    for (State* part = Find(state.firstPart); part; part = Find(part->nextPart)) End(*part);
}

void Tweener::Advance(Tween tween, double seconds) {
    State* state = Find(tween);
    // One that has completed and not ended is in its last update, and must not be completed from there again.
    if (!state || state->isPart || state->hasCompleted) return;
    if (state->IsOrphaned()) return Kill(tween);

    try {
        // A callback that throws ends its own tween, without `onComplete`, and the others go on.
        Seek(*state, state->elapsed += seconds);
    } catch (...) {
        Kill(tween);
        ReportException(std::current_exception());
    }
    if (!state->hasCompleted || !Find(tween)) return;
    // Ended before the callback runs, so that `onComplete` already sees it as not running.
    Kill(tween);
    if (state->onComplete) Guarded(state->onComplete);
    SystemOf<Scheduler>().Wake(state->awaiter);
}

void Tweener::Seek(State& state, double time) {
    // The tolerance lets a sum of frame times that falls just short still count as having arrived.
    const double played = time - state.delay + Time::kTolerance;
    if (played < 0) return;
    const bool isFirst = !std::exchange(state.hasStarted, true);
    if (isFirst && state.onStart) state.onStart();

    state.hasCompleted = state.loops != Tween::kForever && played >= double{state.duration} * state.loops;
    // A completed tween takes the exact number of passes, not the overshot time: one pass ends at
    // progress 1, two end back at 0.
    double passes = state.loops;
    if (!state.hasCompleted && state.duration > 0)
        passes = std::max(time - state.delay, 0.0) / state.duration;
    // Odd passes are mirrored before easing, so the way back retraces the same curve. With a
    // duration of 2, second 3 is 1.5 passes and gives 0.5 on the way back.
    const double thereAndBack = std::fmod(passes, 2);
    const float progress =
        Eased(state.ease, static_cast<float>(thereAndBack > 1 ? 2 - thereAndBack : thereAndBack));

    // `onStart` may have killed the tween, hence the look at the id.
    if (state.step && state.id != 0) state.step(progress, isFirst);
    // If a callback kills the sequence, the parts' ids are cleared as well and `Find` ends the
    // loop.
    for (State* part = Find(state.firstPart); part; part = Find(part->nextPart)) {
        if (part->hasCompleted || part->IsOrphaned()) continue;
        // The part subtracts its own delay: halfway through a 4 second sequence, one with a delay
        // of 1.5 has played for 0.5.
        Seek(*part, progress * state.duration);
        if (part->hasCompleted && part->onComplete) part->onComplete();
    }
    if (state.onUpdate && state.id != 0) state.onUpdate();
}

}  // namespace engine
