#pragma once

#include "game/stacks/stack_data.h"

namespace Effects {
class PooledParticle;
}

namespace ShopSystem {

class StackArea;

/// An item that can sit in a stack area.
class IStackable {
public:
    virtual Node& Transform() const = 0;
    virtual const StackDataSo& StackData() const = 0;
    /// Null while it is free.
    virtual StackArea* BoundStackArea() const = 0;
    virtual void SetBoundStackArea(StackArea* area) = 0;

    /// Jumps to its slot under `target`.
    virtual void AddToStack(Node& target, Vec3 localPosition, Vec3 localEuler, StackArea& boundStackArea) = 0;
    /// Jumps to a point under `target`, and then returns to its pool.
    virtual void ReleaseFromStack(Node& target, Vec3 localPosition) = 0;
    /// Sinks into the place of an item that has left.
    virtual void ShiftAnimation(float yOffset) = 0;
    virtual Vec3 GetOffsetData() const { return StackData().OffsetData; }
    virtual void DisableToPool() = 0;
    /// Only plants wear one.
    virtual void SetIdleParticle(Effects::PooledParticle&) {}

protected:
    ~IStackable() = default;
};

/// Whoever keeps items in a stack area.
class IStackHolder {
public:
    virtual ShopSystem::StackArea& StackArea() const = 0;

    bool CheckHasCapacity() const;
    StackType GetStackType() const;

protected:
    ~IStackHolder() = default;
};

/// A holder that receives items.
class IStackCollector : public virtual IStackHolder {
public:
    /// Raised by whoever was giving to it, when that run ends or is broken off.
    Event<> OnStackCollectionTransferCompletedEvent;

protected:
    ~IStackCollector() = default;
};

/// A holder that gives items, in one run for each collector.
class IStackTransferer : public virtual IStackHolder {
public:
    virtual bool CanTransferToPlayer() const = 0;

    /// Starts a run, in place of one that is under way to the same collector.
    virtual void StartTransfer(IStackCollector& collector) = 0;
    /// Breaks the run off, and reports its end even when there was none.
    virtual void StopTransfer(IStackCollector& collector) = 0;
    /// Breaks the run off without a report.
    virtual void ResetTransferCoroutine(IStackCollector& collector) = 0;
    virtual Routine TransferingCoroutine(IStackCollector& collector) = 0;
    virtual void TriggerTransferFinished(IStackCollector& collector) = 0;

protected:
    ~IStackTransferer() = default;
};

/// A sink into which items are released on their way to their pools.
class IStackRemover {
public:
    virtual Node& RemoveTargetPoint() const = 0;
    /// Called once for each item.
    virtual void RemoveTriggered() = 0;

protected:
    ~IStackRemover() = default;
};

/// A holder that fills its own area over time. One timer serves the filling and the pause after a hand-over.
class IStackAreaFiller : public virtual IStackHolder {
public:
    virtual void InitializeFilling(bool isWithInstantCreateStacks) = 0;
    virtual void InstantCreateStacks() = 0;
    virtual void HandleFilling() = 0;
    virtual void HandleFillCooldown() = 0;
    virtual void CreateStackable(int count, bool isWithDelay) = 0;

    float CurrFillTimer = 0;
    float FillingInterval = 0;
    float FillingCooldown = 0;
    bool IsCanFill = false;
    bool IsFillerActive = false;
    bool IsCooldownCanProcess = false;

protected:
    ~IStackAreaFiller() = default;
};

}  // namespace ShopSystem
