#pragma once

#include <stop_token>

#include "game/interaction/target_point.h"
#include "game/money/money_generator.h"
#include "game/stacks/stack_type.h"
#include "game/unlocking/unlockable.h"
#include "game/walking/waiting_line.h"

namespace Units::Players {
class PlayerInteractor;
}
namespace Units::VipCustomerNpcs {
class VipCustomerNpc;
}

namespace ShopSystem {

class GarbageFactory;
class VipShelfStackController;
class VipShelfVisual;
class VipShelvesController;

/// The queue of a VIP shelf. Its spots lie in the frame of its own node.
class VipShelfQueue : public Component {
public:
    using VipCustomerNpc = Units::VipCustomerNpcs::VipCustomerNpc;

    VipCustomerNpc* FirstCustomer() const { return CustomerNpcs.First(); }

    void ListFields(Fields& fields) override { CustomerNpcs.ListFields(fields); }

    WaitingLine<VipCustomerNpc, Navigation::ShelfCustomerTargetPoint> CustomerNpcs;
};

/// A station at which VIP customers have a plant of one kind upgraded. Each upgrade leaves garbage, which
/// blocks the station until the player has taken it away.
class VipShelf : public MoneyGenerator, public UnlockableSystem::IUnlockable {
public:
    using VipCustomerNpc = Units::VipCustomerNpcs::VipCustomerNpc;

    /// Needs a free spot.
    void AssignCustomer(VipCustomerNpc& npc);
    /// Takes the first customer off the queue, and the others move up.
    VipCustomerNpc& GetNextCustomer();
    VipCustomerNpc* FirstCustomer() const { return vipShelfQueue->FirstCustomer(); }
    bool HasEmptyTargetPoint() const { return vipShelfQueue->CustomerNpcs.HasRoom(); }
    /// The first free spot, if any.
    Navigation::TargetPoint* GetTargetPoint() { return vipShelfQueue->CustomerNpcs.FreeSpot(); }
    Navigation::TargetPoint* GetNextCustomerQueuePoint() { return GetTargetPoint(); }

    /// Whether it has been unlocked.
    bool IsActive() const { return _isOpen; }
    /// Whether anything lies on it, be that a plant under upgrade.
    bool HasGarbage() const;
    bool IsOccupied() const { return HasGarbage() || HasCustomer; }

    void GenerateMoney(const Product& product);
    /// Garbage that jumps out of the customer's hands.
    void GenerateGarbage(VipCustomerNpc& npc, VipShelfStackController& stackController);
    void GenerateGarbage(VipShelfStackController& stackController);

    /// Fills the ring, and then lets the player have the garbage, unless `source` has been stopped by then.
    Task StartCollectGarbage(Units::Players::PlayerInteractor& playerInteractor,
                             VipShelfStackController& stackController, std::stop_source source);
    void EndCollectGarbage(bool cancelled);

    void InitOnLoad(bool isUnlocked) override;
    void Unlock() override { Open(false); }
    void Lock() override {}
    Node& Transform() const override { return GetNode(); }

    void ListFields(Fields& fields) override;

    ShopSystem::StackType StackType = ShopSystem::StackType::WideLeaf;
    /// By how much it raises the limit of VIP customers.
    int CustomerAttraction = 3;
    VipShelfVisual* ShelfVisual = nullptr;
    bool HasCustomer = false;
    bool PickedByEmployee = false;

private:
    void Open(bool onLoad);
    void DropGarbage(Vec3 from, VipShelfStackController& stackController);

    VipShelvesController* _vipShelvesController = nullptr;
    GarbageFactory* _garbageFactory = nullptr;
    VipShelfQueue* vipShelfQueue = nullptr;

    bool _isOpen = false;
    bool _isCollectingGarbage = false;
    std::stop_source _source{std::nostopstate};
};

}  // namespace ShopSystem
