#pragma once

#include "framework/prelude.h"

namespace StateMachineSystem {

/// One state of the machine `T`.
template <class T>
class BaseState {
public:
    explicit BaseState(T& context) : _context(context) {}
    virtual ~BaseState() = default;

    virtual void EnterState() {}
    virtual void UpdateState() {}
    virtual void ExitState() {}

protected:
    T& _context;
};

/// A component that updates its current state once per frame. `T` derives from it and owns the states.
template <class T>
class BaseStateManager : public Component {
public:
    /// Raised after every entry into a state, with the state that is current by then.
    Event<BaseState<T>*> OnStateChanged;

    /// Null until the machine has been started.
    BaseState<T>* CurrentState() const { return _currentState; }
    Node& Transform() const { return GetNode(); }

    /// Enters the initial state without leaving the one from an earlier use.
    void ManuallyStartStateMachine() {
        _currentState = _initialState;
        StartStateMachine();
    }

    /// Like a manual start, but the state is entered a moment later.
    virtual void OnActivation() {
        _currentState = _initialState;
        CallAfter(0.1f, [this] { StartStateMachine(); });
    }

    virtual void OnDeActivation() {}

    virtual void SwitchState(BaseState<T>& state) {
        if (_currentState) _currentState->ExitState();
        _currentState = &state;
        EnterCurrentState();
    }

    void ListFields(Fields& fields) override { fields("_isInitializeOnStart", _isInitializeOnStart); }
    void OnCreate() override { InitializeStates(); }
    void OnFirstFrame() override {
        if (_isInitializeOnStart) ManuallyStartStateMachine();
    }
    void OnFrame() override { HandleStateUpdate(); }

protected:
    /// Prepares the states and sets `_initialState`.
    virtual void InitializeStates() = 0;
    virtual void StartStateMachine() { EnterCurrentState(); }
    virtual void HandleStateUpdate() {
        if (_currentState) _currentState->UpdateState();
    }

    BaseState<T>* _initialState = nullptr;

private:
    void EnterCurrentState() {
        _currentState->EnterState();
        OnStateChanged(_currentState);
    }

    bool _isInitializeOnStart = false;
    BaseState<T>* _currentState = nullptr;
};

}  // namespace StateMachineSystem
