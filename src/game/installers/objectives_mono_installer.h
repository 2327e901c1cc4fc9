#pragma once

#include "game/objectives/objective_controller.h"
#include "game/objectives/objective_ui.h"
#include "game/objectives/side_objective.h"

namespace DI {

/// Hands out the two objective chains, and the text panel and arrow that they share.
class ObjectivesMonoInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
    void ListFields(Fields& fields) override;

private:
    ObjectiveSystem::ObjectiveController* objectiveController = nullptr;
    ObjectiveSystem::ThrowGarbageObjectiveController* throwGarbageObjectiveController = nullptr;
    ObjectiveSystem::ObjectiveUi* objectiveUi = nullptr;
    ObjectiveSystem::Arrow3D* arrow3D = nullptr;
};

}  // namespace DI
