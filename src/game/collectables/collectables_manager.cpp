/*
 * Takes items from the factory and moves those in flight once a frame. Two game events feed the
 * list: a collected item joins it and a dismissed one drops out, so the manager needs no call from
 * the item itself.
 */
#include "game/collectables/collectables_manager.h"

#include "game/events/game_events.h"

namespace CollectableSystem {

REGISTER_TYPE(CollectablesManager);

CollectableItem& CollectablesManager::SpawnCollectable(CollectableType type, Vec3 position, Node* parent) {
    CollectableItem& item = _collectableFactory->GetProduct(static_cast<int>(type));
    item.OnRelease(position, parent);
    return item;
}

void CollectablesManager::ListFields(Fields& fields) {
    fields.Inject(_collectableFactory);
}

void CollectablesManager::OnEnable() {
    GameEvents::OnCollectableCollected.Add(this, &CollectablesManager::OnCollectableCollected);
    GameEvents::OnCollectableDismissed.Add(this, &CollectablesManager::OnCollectableDismissed);
}

void CollectablesManager::OnFrame() {
    // An item that arrives leaves the list, so the one behind it rests for a frame.
    const std::size_t count = _activeCollectables.size();
    // The size is read again on each pass because a call can shrink the list. With A, B and C in
    // flight and A arriving, the list becomes B, C; the next pass moves C, and the loop ends at
    // index 2.
    for (std::size_t i = 0; i < std::min(count, _activeCollectables.size()); ++i)
        _activeCollectables[i]->HandleTargetFollow();
}

void CollectablesManager::OnDisable() {
    GameEvents::OnCollectableCollected.RemoveAll(this);
    GameEvents::OnCollectableDismissed.RemoveAll(this);
}

void CollectablesManager::OnCollectableCollected(Payload payload) {
    auto* item = payload.Get<CollectableItem*>(0);
    // A second event for an item already listed is ignored, or it would move twice a frame.
    if (std::ranges::find(_activeCollectables, item) == _activeCollectables.end())
        _activeCollectables.push_back(item);
}

void CollectablesManager::OnCollectableDismissed(Payload payload) {
    std::erase(_activeCollectables, payload.Get<CollectableItem*>(0));
}

}  // namespace CollectableSystem
