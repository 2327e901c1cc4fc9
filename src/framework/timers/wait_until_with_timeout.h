#pragma once

#include "framework/prelude.h"

/// Waits for a condition, but no longer than so much game time.
class WaitUntilWithTimeout final : public Wait {
public:
    WaitUntilWithTimeout(Callback<bool()> condition, float timeout)
        : predicate(condition), timeoutTime(timeout) {}

    bool IsOver() override {
        elapsedTime += Time::Delta();
        return elapsedTime > timeoutTime || predicate();
    }
    bool await_ready() { return CanSkip(); }

private:
    Callback<bool()> predicate;
    float timeoutTime;
    float elapsedTime = 0;
};
