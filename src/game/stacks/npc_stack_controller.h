#pragma once

#include "game/stacks/stack_giver.h"

namespace Units {

/// The hands of an employee or a VIP customer. A run of theirs goes on until they hold nothing more of the
/// collector's kind, waiting for room whenever that is full. The area is the character's own.
///
/// Fields:
///   _stackAreaSnapPoint  a node under which the area is hung (none)
class NpcStackController : public ShopSystem::StackGiver, public ShopSystem::IStackCollector {
public:
    void ListFields(Fields& fields) override;

    bool IsCanTransferToPlayer = false;

protected:
    /// To be called when it is created.
    void UseArea(ShopSystem::StackArea& area);
    virtual void HandleStackCollectorShaking(IStackCollector& collector) = 0;

    bool IsRunOver(const IStackCollector& collector) const override { return !HasItemFor(collector); }
    void Give(IStackCollector& collector) override;

private:
    Node* _stackAreaSnapPoint = nullptr;
};

}  // namespace Units
