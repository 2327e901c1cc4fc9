/*
 * Switches scenery from a locked to an unlocked look, and supplies the defaults that unlockables
 * share. `InitOnLoad` sets up the locked look and `Unlock` later reverses it. Whether something is
 * unlocked is asked of its area, so no second flag has to be kept in step.
 */
#include "game/unlocking/unlockable.h"

#include "game/unlocking/purchasable_world_object.h"

namespace UnlockableSystem {

REGISTER_TYPE(Unlockable);
REGISTER_TYPE(Unlocker);

bool IUnlockable::IsUnlocked() const {
    // False while no area has claimed it, as the pointer is still null.
    return _purchasableWorldObject && _purchasableWorldObject->IsUnlocked();
}

void IUnlockable::SetUnlockable() {
    const Vec3 position = Transform().Position();
    // Only the height changes: (3, -200, 5) becomes (3, 0, 5).
    Transform().SetPosition({position.x, 0, position.z});
}

void Unlockable::InitOnLoad(bool isUnlocked) {
    // An area bought in an earlier run doesn't call `Unlock`, so a look hidden here would stay
    // hidden.
    if (isUnlocked) return;
    unlockedGo->SetActive(false);
    Node& node = GetNode();
    if (lockedGoTemplate)
        _lockedGo = &Scene::Current().Instantiate(*lockedGoTemplate, node.Position(), node.Rotation(), &node);
}

void Unlockable::Unlock() {
    unlockedGo->SetActive(true);
    // Empty when there is no template, or when the scenery was already unlocked on load.
    if (_lockedGo) _lockedGo->SetActive(false);
}

void Unlockable::Lock() {
    throw NotImplementedError("Unlockable::Lock");
}

void Unlockable::ListFields(Fields& fields) {
    fields("unlockedGo", unlockedGo);
    fields.Optional("lockedGoTemplate", lockedGoTemplate);
}

void Unlocker::UnlockSelf() {
    throw NotImplementedError("Unlocker::UnlockSelf");
}

void Unlocker::LockSelf() {
    throw NotImplementedError("Unlocker::LockSelf");
}

void Unlocker::ListFields(Fields& fields) {
    fields("attachedUnlockables", attachedUnlockables);
    fields.Optional("lockedObject", lockedObject);
    fields.Optional("unlockedObject", unlockedObject);
}

}  // namespace UnlockableSystem
