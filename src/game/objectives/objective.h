#pragma once

#include "game/objectives/objective_chain.h"

namespace ObjectiveSystem {

class ObjectiveController;

/// A step of the tutorial. It reports its start and its completion to analytics.
class Objective : public ChainLink {
public:
    const std::string& Id() const { return id; }
    const std::string& RewardInfo() const { return rewardInfo; }

    void StartObjective() override;
    /// The next objective has started by the time this one raises `OnObjectiveComplete`.
    void EndObjective() override;

    void ListFields(Fields& fields) override;

protected:
    Objective() { SaveProgress = true; }

private:
    ObjectiveController* _objectiveController = nullptr;
    std::string id;
    std::string rewardInfo;
};

}  // namespace ObjectiveSystem
