/*
 * Joins a per-frame flight interface to a pooled factory product, so that one object can be handed
 * out, sent flying and taken back. The item's data asset decides its pool, `OnRelease` receives
 * the place and parent for a new use, and `HandleTargetFollow` is then called frame by frame while
 * the item is in flight.
 */
#pragma once

#include "framework/factories/factory.h"
#include "game/collectables/collectable_data_so.h"

namespace CollectableSystem {

class CollectableFactory;

class ICollectable {
public:
    virtual Node& Transform() const = 0;
    virtual Node* TargetTransform() const = 0;
    virtual void SetTargetTransform(Node* target) = 0;

    // The collector comes by reference and so must exist, while the target above is a pointer and
    // may be null.
    virtual void OnCollected(Node& collectorTransform) = 0;
    /// One frame of the flight.
    virtual void HandleTargetFollow() = 0;
    virtual void TriggerReachedToTarget() = 0;

protected:
    // Protected and not virtual, so nobody can delete an item through this interface.
    ~ICollectable() = default;
};

/// A pooled thing that, once collected, leaps up, flies to its collector while it shrinks, and goes back to
/// its pool.
class CollectableItem : public FactorySystem::FactoryProduct, public ICollectable {
public:
    const CollectableDataSO& CollectableData() const { return *_collectableData; }
    Node& Transform() const override { return GetNode(); }
    Node* TargetTransform() const override { return _targetTransform; }
    void SetTargetTransform(Node* target) override { _targetTransform = target; }

    void OnCollected(Node& collectorTransform) override;
    void HandleTargetFollow() override;
    void TriggerReachedToTarget() override;
    virtual void DisableToPool();

    void OnSentPool(bool isInit) override;
    void OnRelease(Vec3 position, Node* parent) override;
    // The enum value doubles as the pool index. `SpawnCollectable` asks the factory with the same
    // cast, so the two must stay in step. The data asset must be set before this is called.
    int GetPoolIndex() const override { return static_cast<int>(_collectableData->collectableType); }

    void ListFields(Fields& fields) override;

protected:
    virtual void TriggerInitialLaunchAnimationFinished();

private:
    const CollectableDataSO* _collectableData = nullptr;
    CollectableFactory* _factory = nullptr;
    bool _canFollowTarget = false;
    Handle<Node> _targetTransform;
};

class CollectableFactory : public FactorySystem::BaseLeveledFactory<CollectableItem> {};

}  // namespace CollectableSystem
