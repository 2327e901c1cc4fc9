/*
 * Ties coroutines to the scheduler and recycles the memory of their frames. An await that suspends
 * records itself, the suspended coroutine and the frame number in the current strand, for the
 * scheduler to poll. A task is registered while its return object is made and resumed at its
 * initial suspend, so its body has run to its first wait or its end before the caller goes on.
 */
#include "engine/time/routine.h"

#include <array>
#include <new>

#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace engine {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kRecycleFrames = false;  // The sanitizer can only watch memory that is really freed.
#else
constexpr bool kRecycleFrames = true;
#endif

struct FreeFrame {
    FreeFrame* next;
};

constexpr std::size_t kFrameGrain = 256;
std::array<FreeFrame*, 16> freeFramesByGrains;

std::size_t GrainsFor(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain;
}

// A frame of 300 bytes counts as 2 grains and gets 512, so its block later fits any frame of 2
// grains. From 16 grains on there is no list.
FreeFrame** FreeListFor(std::size_t size) {
    const std::size_t grains = GrainsFor(size);
    return kRecycleFrames && grains < freeFramesByGrains.size() ? &freeFramesByGrains[grains] : nullptr;
}

}  // namespace

void* Promise::operator new(std::size_t size) {
    FreeFrame** list = FreeListFor(size);
    if (list && *list) return std::exchange(*list, (*list)->next);
    return ::operator new(GrainsFor(size) * kFrameGrain);
}

void Promise::operator delete(void* frame, std::size_t size) {
    if (FreeFrame** list = FreeListFor(size))
        *list = new (frame) FreeFrame{*list};
    else
        ::operator delete(frame);
}

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    auto& scheduler = SystemOf<Scheduler>();
    // A stopped routine is no longer found: nothing is recorded, and Resume destroys it once
    // control is back there.
    if (Scheduler::Strand* strand = scheduler.Find(scheduler.Current())) {
        strand->innermost = coroutine;
        strand->wait = this;
        strand->waitFrame = Time::Frame();
    }
}

bool Wait::CanSkip() {
    return SystemOf<Scheduler>().Current().IsRunning() && IsOver();
}

bool RoutineHandle::IsRunning() const {
    return SystemOf<Scheduler>().Find(*this) != nullptr;
}

void RoutineHandle::Stop() const {
    SystemOf<Scheduler>().Stop(*this);
}

void RoutineHandle::End::await_suspend(std::coroutine_handle<> coroutine) {
    auto& scheduler = SystemOf<Scheduler>();
    // Lets Resume wake this strand as soon as the awaited one ends; without it, the end would be
    // noticed only by polling.
    if (Scheduler::Strand* awaited = scheduler.Find(routine)) awaited->awaiter = scheduler.Current();
    Wait::await_suspend(coroutine);
}

Task Task::promise_type::get_return_object() {
    const auto coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
    handle = SystemOf<Scheduler>().Add(Scheduler::Kind::Task, owner, coroutine, *this);
    return Task(handle);
}

void Task::promise_type::RunAtOnce::await_suspend(std::coroutine_handle<promise_type> self) {
    SystemOf<Scheduler>().Resume(self.promise().handle);
}

}  // namespace engine
