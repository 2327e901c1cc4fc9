#pragma once

#include "game/objectives/guided.h"

namespace UnlockableSystem {
class PurchasableWorldObject;
}

namespace ObjectiveSystem {

/// Puts areas on sale, and ends when all of `unlockables` are bought. The `nonLinearUnlockables` go on sale
/// with them, but may be left for later.
class UnlockObjective : public ShowObjective {
public:
    void StartObjective() override;
    void ProgressObjective() override;
    void EndObjective() override;
    void RestoreFinished() override { RevealAreas(); }

    void ListFields(Fields& fields) override;

private:
    void RevealAreas();

    std::vector<UnlockableSystem::PurchasableWorldObject*> unlockables;
    std::vector<UnlockableSystem::PurchasableWorldObject*> nonLinearUnlockables;
};

}  // namespace ObjectiveSystem
