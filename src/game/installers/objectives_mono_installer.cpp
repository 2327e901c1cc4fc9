/*
 * Binds the two objective chains with the panel and arrow they share. All four pointers come in
 * through `ListFields` and have to be set before `InstallBindings` dereferences them.
 */
#include "game/installers/objectives_mono_installer.h"

namespace DI {

REGISTER_TYPE(ObjectivesMonoInstaller);

void ObjectivesMonoInstaller::InstallBindings(Container& container) {
    container.Bind(*objectiveController);
    container.Bind(*throwGarbageObjectiveController);
    container.Bind(*objectiveUi);
    container.Bind(*arrow3D);
}

void ObjectivesMonoInstaller::ListFields(Fields& fields) {
    fields("objectiveController", objectiveController);
    fields("throwGarbageObjectiveController", throwGarbageObjectiveController);
    fields("objectiveUi", objectiveUi);
    fields("arrow3D", arrow3D);
}

}  // namespace DI
