/*
 * Answers each removed item with a dip of the model and a flag, and turns the lid between two set
 * rotations.
 */
#include "game/trash/trash_bin.h"

namespace ShopSystem {

REGISTER_TYPE(TrashBin);

void TrashBin::RemoveTriggered() {
    _isItemRemovedInLastInteraction = true;
    _dtShake.Play(*_modelParent);
}

void TrashBin::TriggerModelCoverAnim(bool isActive) {
    // Stops a lid that is still turning, so that two tweens don't drive one rotation.
    KillTweens(*lidTransform);
    lidTransform->TweenLocalRotation(isActive ? _animRotation : _startRotation, 0.42f)
        .SetEase(Ease::InOutQuad);
}

void TrashBin::ListFields(Fields& fields) {
    fields("_removeTargetPoint", _removeTargetPoint);
    fields("_modelParent", _modelParent);
    fields("lidTransform", lidTransform);
    fields("_animRotation", _animRotation);
    fields("_startRotation", _startRotation);
}

}  // namespace ShopSystem
