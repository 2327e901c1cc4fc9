/*
 * Keeps each started coroutine as a strand in a reusable slot until it finishes or is stopped.
 * Step goes through the strands in starting order, Wake resumes one whose wait is over, and Resume
 * runs it to its next suspension and cleans up if it has ended. A handle pairs a slot with an id,
 * so one left from an ended strand finds nothing.
 */
#include "engine/time/scheduler.h"

#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {

RoutineHandle Scheduler::Start(Routine routine, const Component& owner) {
    // Takes the frame over from `routine`, whose destructor would otherwise destroy it.
    const auto coroutine = std::exchange(routine._coroutine, nullptr);
    const RoutineHandle handle = Add(Kind::Routine, &owner, coroutine, coroutine.promise());
    Resume(handle);
    if (!owner.GetNode().IsActive()) Stop(handle);
    return handle;
}

void Scheduler::Stop(RoutineHandle handle) {
    Strand* strand = Find(handle);
    if (!strand) return;
    // Makes all handles to the strand stale at once. A coroutine that stops itself is still
    // executing, so Resume destroys its frame afterwards.
    strand->id = 0;
    if (strand->owner) --strand->owner->_runningCoroutines;
    if (!strand->isExecuting) Release(handle._index);
}

void Scheduler::StopOwnedBy(const Component& owner, Kind kind) {
    for (std::size_t i = 0; owner._runningCoroutines > 0 && i < _order.size(); ++i) {
        const Strand* strand = Find(_order[i]);
        if (strand && strand->owner == &owner && strand->kind == kind) Stop(_order[i]);
    }
}

void Scheduler::StopAll() {
    for (const RoutineHandle handle : std::exchange(_order, {})) Stop(handle);
}

void Scheduler::Step() {
    const std::uint64_t frame = Time::Frame();
    // The count is taken beforehand, so this loop does not visit coroutines started during the
    // step.
    for (std::size_t i = 0, count = _order.size(); i < count; ++i) {
        const Strand* strand = Find(_order[i]);
        if (strand && strand->waitFrame != frame) Wake(_order[i]);
    }
    std::erase_if(_order, [this](RoutineHandle handle) { return !Find(handle); });
}

void Scheduler::Wake(RoutineHandle handle) {
    const Strand* strand = Find(handle);
    if (!strand || strand->isExecuting) return;
    try {
        if (strand->wait->IsOver()) Resume(handle);
    } catch (...) {
        Stop(handle);
        ReportException(std::current_exception());
    }
}

RoutineHandle Scheduler::Add(Kind kind, const Component* owner, std::coroutine_handle<> coroutine,
                             Promise& promise) {
    // Counted per process, so that a handle from an earlier world matches nothing.
    static std::uint64_t lastId = 0;

    if (_free.empty()) {
        _free.push_back(static_cast<std::uint32_t>(_strands.size()));
        _strands.emplace_back();
    }
    RoutineHandle handle;
    handle._index = _free.back();
    handle._id = ++lastId;
    _free.pop_back();
    // `wait` is still null here: the strand must be resumed before Step can reach it.
    _strands[handle._index] = {handle._id, kind, owner, coroutine, coroutine, &promise};
    _order.push_back(handle);
    if (owner) ++owner->_runningCoroutines;
    return handle;
}

Scheduler::Strand* Scheduler::Find(RoutineHandle handle) {
    if (handle._id == 0 || handle._index >= _strands.size()) return nullptr;
    Strand& strand = _strands[handle._index];
    return strand.id == handle._id ? &strand : nullptr;
}

void Scheduler::Resume(RoutineHandle handle) {
    // The reference outlives coroutines started meanwhile, as a deque growing at its end does not
    // move its elements.
    Strand& strand = _strands[handle._index];
    const RoutineHandle interrupted = std::exchange(_current, handle);
    strand.isExecuting = true;
    strand.innermost.resume();
    strand.isExecuting = false;
    _current = interrupted;

    const bool wasStopped = strand.id == 0;
    if (!wasStopped && !strand.outermost.done()) return;

    // Copied out first, since releasing the strand destroys the promise and frees the slot for
    // reuse.
    const std::exception_ptr exception = strand.promise->exception;
    const RoutineHandle awaiter = strand.awaiter;
    if (wasStopped)
        Release(handle._index);
    else
        Stop(handle);
    if (exception) ReportException(exception);
    Wake(awaiter);
}

void Scheduler::Release(std::uint32_t index) {
    // Routine objects held in this frame are destroyed with it, and so are the frames that they
    // own.
    _strands[index].outermost.destroy();
    _free.push_back(index);
}

}  // namespace engine
