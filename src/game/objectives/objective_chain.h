#pragma once

#include "framework/events/payload.h"
#include "framework/prelude.h"

namespace ObjectiveSystem {

/// One step of an `ObjectiveChain`. It is idle until it is started, and listens from then until its end.
class ChainLink : public Component {
public:
    virtual void StartObjective() {}
    /// Checks the condition.
    virtual void ProgressObjective() {}
    /// Stops listening and hands over to the chain.
    virtual void EndObjective() = 0;
    /// For one that was finished in an earlier run: brings back what it left in the store that is not saved.
    virtual void RestoreFinished() {}

    void ListFields(Fields& fields) override { fields("SaveProgress", SaveProgress); }

    PayloadEvent OnObjectiveProgress;
    PayloadEvent OnObjectiveComplete;
    /// Whether the chain may resume here after a restart.
    bool SaveProgress = false;
};

/// Objectives that follow each other. How far they have come is in the key-value store alone.
class ObjectiveChain : public Component {
public:
    /// Counted from 1, and within the chain whatever has been stored.
    int CurrentObjective() const;
    int ObjectiveIndex() const { return CurrentObjective() - 1; }
    bool AllObjectivesDone() const;

protected:
    /// Lets the bought areas reveal their successors first.
    static constexpr float kStartDelay = 0.16f;

    ObjectiveChain(std::string_view indexKey, std::string_view doneKey)
        : _indexKey(indexKey), _doneKey(doneKey) {}

    virtual int Length() const = 0;
    virtual ChainLink& LinkAt(int index) const = 0;
    virtual void OnChainFinished() {}

    /// Starts the stored objective, or else the nearest earlier one that saves progress.
    void Resume();
    /// Starts the next objective, or finishes the chain.
    void Advance();
    /// The objective that the chain has started and not yet left, if any.
    ChainLink* Running() const { return _running; }
    void StartAt(int index);

private:
    std::string_view _indexKey;
    std::string_view _doneKey;
    ChainLink* _running = nullptr;
};

}  // namespace ObjectiveSystem
