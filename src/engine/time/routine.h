#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

/// Something that a routine or task can `co_await`. It is asked once per frame, from the next frame on.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}

protected:
    ~Wait() = default;

    /// For waits that may be over at once. A routine that has been stopped never skips one: it ends there.
    bool CanSkip();
};

/// Refers to a started routine or task, and knows when that has ended. Awaiting it waits for the end, however
/// that comes about.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// One that is stopped from within goes on to its next wait, and ends there.
    void Stop() const;

    struct End;
    End operator co_await() const;

private:
    friend class Scheduler;

    std::uint32_t _index = 0;
    std::uint64_t _id = 0;
};

struct RoutineHandle::End final : Wait {
    explicit End(RoutineHandle awaited) : routine(awaited) {}
    bool IsOver() override { return !routine.IsRunning(); }
    bool await_ready() { return CanSkip(); }
    void await_suspend(std::coroutine_handle<> coroutine);

    RoutineHandle routine;
};

inline RoutineHandle::End RoutineHandle::operator co_await() const {
    return End(*this);
}

/// What the promises of routines and tasks share. Their frames are recycled, so starting one allocates
/// nothing.
struct Promise {
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::exception_ptr exception;
};

/// A timed sequence for `Component::StartRoutine`, which stops when the component's node is deactivated.
/// Awaited instead, it runs as a step of its awaiter, and its exceptions pass on to that.
class [[nodiscard]] Routine {
public:
    struct promise_type : Promise {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _coroutine.promise().caller = caller;
        return _coroutine;
    }
    void await_resume() const {
        if (_coroutine.promise().exception) std::rethrow_exception(_coroutine.promise().exception);
    }

private:
    friend class Scheduler;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// A timed sequence that starts when it is called, and may be awaited or left to itself. It goes on through
/// deactivation until its owner is destroyed: the component that it is a member of, or that is its first
/// argument (by reference). Without one it lives as long as the world. An exception ends it and is logged.
class Task : public RoutineHandle {
public:
    struct promise_type : Promise {
        struct RunAtOnce : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> self);
        };

        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_polymorphic_v<std::remove_reference_t<First>>)
                owner = dynamic_cast<const Component*>(&first);
        }

        Task get_return_object();
        RunAtOnce initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }

        const Component* owner = nullptr;
        RoutineHandle handle;
    };

    Task() = default;

private:
    explicit Task(RoutineHandle handle) : RoutineHandle(handle) {}
};

}  // namespace engine
