/*
 * Forwards the handle's operations to the world's `Tweener`, which owns the state behind each
 * handle. A setter looks the state up, writes one field and returns the same handle, so calls can
 * be chained. When the handle no longer matches a state, the write is skipped and the chain
 * carries on.
 */
#include "engine/tween/tween.h"

#include "engine/core/services.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

template <class Value>
Tween Set(Tween tween, Value Tweener::State::*setting, const Value& value) {
    if (Tweener::State* state = SystemOf<Tweener>().Find(tween)) state->*setting = value;
    return tween;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Set(*this, &Tweener::State::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(*this, &Tweener::State::delay, seconds);
}

Tween Tween::SetYoyoLoops(int count) const {
    return Set(*this, &Tweener::State::loops, count);
}

Tween Tween::TieTo(const Object& object) const {
    return Set(*this, &Tweener::State::tie, object.Life());
}

Tween Tween::OnStart(Action action) const {
    return Set(*this, &Tweener::State::onStart, action);
}

Tween Tween::OnUpdate(Action action) const {
    return Set(*this, &Tweener::State::onUpdate, action);
}

Tween Tween::OnComplete(Action action) const {
    return Set(*this, &Tweener::State::onComplete, action);
}

bool Tween::IsRunning() const {
    return SystemOf<Tweener>().Find(*this) != nullptr;
}

void Tween::Kill() const {
    SystemOf<Tweener>().Kill(*this);
}

void Tween::End::await_suspend(std::coroutine_handle<> coroutine) {
    // `Advance` wakes this routine after `onComplete`. The state has room for one awaiter, so a
    // later await replaces it.
    Set(tween, &Tweener::State::awaiter, SystemOf<Scheduler>().Current());
    Wait::await_suspend(coroutine);
}

// Starts empty; `AddPart` stretches the duration as parts come in. A linear ease makes the parts'
// clock run evenly, as `Seek` derives their time from the eased progress.
Sequence::Sequence(const Object& target) : Tween(StartTween(target, 0, nullptr).SetEase(Ease::Linear)) {}

Sequence& Sequence::Append(Tween tween) {
    const Tweener::State* state = SystemOf<Tweener>().Find(*this);
    // The duration is where the latest part ends: with parts ending at 0.5 and 0.8 seconds, the
    // next is inserted at 0.8, and its own delay counts from there.
    return Insert(state ? state->duration : 0, tween);
}

Sequence& Sequence::Insert(float at, Tween tween) {
    SystemOf<Tweener>().AddPart(*this, at, tween);
    return *this;
}

Tween StartTween(const Object& target, float duration, TweenStep step) {
    return SystemOf<Tweener>().Start(target, duration, step);
}

void KillTweens(const Object& target) {
    SystemOf<Tweener>().KillAllOf(target);
}

void CompleteTweens(const Object& target) {
    SystemOf<Tweener>().CompleteAllOf(target);
}

void ClearCachedTweens() {
    SystemOf<Tweener>().ClearCache();
}

}  // namespace engine
