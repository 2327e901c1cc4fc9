#pragma once

#include "game/objectives/objective.h"

namespace UnlockableSystem {
class PurchasableWorldObject;
}

namespace ObjectiveSystem {

/// The tutorial's chain. Its end puts the first freely chosen areas on sale.
class ObjectiveController : public ObjectiveChain {
public:
    ObjectiveController() : ObjectiveChain("ObjectiveIndex", "AllObjectivesDone") {}

    const std::vector<Objective*>& Objectives() const { return _objectives; }

    void CompleteObjective(const Objective& objective, bool saveProgress);
    /// For the debug panel: ends every objective in turn, and unlocks whatever is on sale for nothing.
    void CompleteAllObjectives();

    void SetObjectiveDone(const Objective& objective);
    bool IsObjectiveDone(const Objective& objective) const;

    void ListFields(Fields& fields) override;
    void OnFirstFrame() override { StartRoutine(StartChain()); }

private:
    int Length() const override { return static_cast<int>(_objectives.size()); }
    ChainLink& LinkAt(int index) const override { return *_objectives[index]; }
    void OnChainFinished() override;

    Routine StartChain();
    void RestoreFinishedObjectives();

    std::vector<Objective*> _objectives;
    std::vector<UnlockableSystem::PurchasableWorldObject*> finalPurchasables;
};

}  // namespace ObjectiveSystem
