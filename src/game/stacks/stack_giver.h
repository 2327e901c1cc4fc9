#pragma once

#include "game/stacks/stack_area.h"

namespace ShopSystem {

/// The giving side of every hand-over, whether by fixture or character. A run moves one item of the
/// collector's kind per interval, whenever there is one and room for it, until `IsRunOver`.
class StackGiver : public Component, public IStackTransferer {
public:
    ShopSystem::StackArea& StackArea() const override { return *_stackArea; }
    bool CanTransferToPlayer() const override { return false; }

    void StartTransfer(IStackCollector& collector) override;
    void StopTransfer(IStackCollector& collector) override;
    void ResetTransferCoroutine(IStackCollector& collector) override;
    Routine TransferingCoroutine(IStackCollector& collector) final;
    void TriggerTransferFinished(IStackCollector& collector) override;

    /// Whether any run is under way.
    bool IsGiving() const;

    /// Lists "StackArea".
    void ListFields(Fields& fields) override;

protected:
    /// By default a run ends when the collector is full.
    virtual bool IsRunOver(const IStackCollector& collector) const { return !collector.CheckHasCapacity(); }
    /// Called before each wait for an item.
    virtual void PrepareToGive(const IStackCollector&) {}
    virtual bool CanGiveNow(const IStackCollector& collector) const;
    /// Moves one item.
    virtual void Give(IStackCollector& collector);

    bool HasItemFor(const IStackCollector& collector) const;

    ShopSystem::StackArea* _stackArea = nullptr;

private:
    struct Run {
        const IStackCollector* collector;
        RoutineHandle routine;
    };

    static constexpr Seconds TransferingWFS{Stack::Constants::StackTransferInterval};

    std::vector<Run> StackTransferingCoroutines;
};

}  // namespace ShopSystem
