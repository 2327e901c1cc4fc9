#pragma once

#include "framework/events/payload.h"
#include "game/collectables/collectable_item.h"

namespace CollectableSystem {

/// Spawns collectables, and moves those in flight; those at rest are never visited.
class CollectablesManager : public Component {
public:
    CollectableItem& SpawnCollectable(CollectableType type, Vec3 position, Node* parent);

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void OnCollectableCollected(Payload payload);
    void OnCollectableDismissed(Payload payload);

    std::vector<CollectableItem*> _activeCollectables;
    CollectableFactory* _collectableFactory = nullptr;
};

}  // namespace CollectableSystem
