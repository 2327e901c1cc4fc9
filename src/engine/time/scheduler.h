#pragma once

#include <deque>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

/// Runs the world's routines and tasks, in the order in which they were started.
class Scheduler {
public:
    enum class Kind { Routine, Task };

    ~Scheduler() { StopAll(); }

    RoutineHandle Start(Routine routine, const Component& owner);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component& owner, Kind kind);
    void StopAll();

    void Step();
    /// Resumes it now if its wait is over, so that awaiting a task or a tween loses no frame.
    void Wake(RoutineHandle handle);
    /// The routine or task whose code is running.
    RoutineHandle Current() const { return _current; }

private:
    friend class RoutineHandle;
    friend class Task;
    friend class Wait;

    /// A started coroutine together with the routines that it is awaiting.
    struct Strand {
        std::uint64_t id = 0;
        Kind kind = Kind::Routine;
        const Component* owner = nullptr;
        std::coroutine_handle<> outermost;
        std::coroutine_handle<> innermost;
        Promise* promise = nullptr;
        Wait* wait = nullptr;
        std::uint64_t waitFrame = 0;
        RoutineHandle awaiter;
        bool isExecuting = false;
    };

    RoutineHandle Add(Kind kind, const Component* owner, std::coroutine_handle<> coroutine, Promise& promise);
    Strand* Find(RoutineHandle handle);
    void Resume(RoutineHandle handle);
    void Release(std::uint32_t index);

    std::deque<Strand> _strands;
    std::vector<std::uint32_t> _free;
    std::vector<RoutineHandle> _order;
    RoutineHandle _current;
};

}  // namespace engine
