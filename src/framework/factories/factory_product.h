#pragma once

#include "framework/prelude.h"

namespace FactorySystem {

/// What a pool needs to know of the things that it holds.
class IPoolFactoryProduct {
public:
    virtual Node& Transform() const = 0;
    /// Where it hangs while it is in its pool.
    virtual Node* PoolParent() const = 0;
    virtual void SetPoolParent(Node* parent) = 0;
    /// Whether it has been released into the scene.
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;

protected:
    ~IPoolFactoryProduct() = default;
};

/// The base of a pooled object. It deactivates its node when it is created, so the components that follow it
/// in its template are created only when it is first handed out.
class FactoryProduct : public Component, public IPoolFactoryProduct {
public:
    Node& Transform() const override { return GetNode(); }
    Node* PoolParent() const override { return _poolParent; }
    void SetPoolParent(Node* parent) override { _poolParent = parent; }
    bool IsActive() const override { return _isReleased; }
    void SetIsActive(bool isActive) override { _isReleased = isActive; }
    bool IsInPool() const { return _isInPool; }

    /// Called when it is made (`isInit`), and whenever it is taken back.
    virtual void OnSentPool(bool isInit);
    /// For whoever has taken it from the factory: shows it at `position`, under `parent` or the pool's node.
    virtual void OnRelease(Vec3 position, Node* parent);
    virtual int GetPoolIndex() const = 0;

    void OnCreate() override;

private:
    friend class Pool;

    Node* _poolParent = nullptr;
    bool _isReleased = false;
    bool _isInPool = false;
};

}  // namespace FactorySystem
