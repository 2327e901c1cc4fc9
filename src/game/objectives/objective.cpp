/*
 * Reports a tutorial step's start and completion to analytics, and passes its completion on to the
 * controller and then to its listeners.
 */
#include "game/objectives/objective.h"

#include "game/objectives/objective_controller.h"
#include "services/analytics/sdk_event_manager.h"

namespace ObjectiveSystem {

using TWKessit::ProgressionEventType;
using TWKessit::SdkEventManager;

void Objective::StartObjective() {
    SdkEventManager::LogProgressionEvent(ProgressionEventType::Start, id + "_stated");
}

void Objective::EndObjective() {
    // Completion is logged before the controller is told, so it comes ahead of the start event of
    // the objective that follows.
    SdkEventManager::LogProgressionEvent(ProgressionEventType::Complete, id + "_completed",
                                         {{"reward_info", rewardInfo}});
    _objectiveController->CompleteObjective(*this, false);
    Invoke(OnObjectiveComplete);
}

void Objective::ListFields(Fields& fields) {
    ChainLink::ListFields(fields);
    fields.Inject(_objectiveController);
    fields.Required("id", id);
    fields("rewardInfo", rewardInfo);
}

}  // namespace ObjectiveSystem
