#pragma once

#include "game/stacks/stack_type.h"

namespace Units::VipCustomerNpcs {
class VipCustomerController;
}

namespace ShopSystem {

class VipShelf;

/// Knows the open VIP shelves, and which kinds have ever had one.
class VipShelvesController : public Component {
public:
    void UnlockedVipShelf(VipShelf& vipShelf, bool onLoad);
    /// The kind that a new VIP customer asks for.
    StackType PickRandomVipShelfType() const;
    /// In the order in which they opened.
    std::vector<VipShelf*> GetUnlockedVipShelvesByType(StackType type) const;

    void ListFields(Fields& fields) override;

private:
    Units::VipCustomerNpcs::VipCustomerController* _vipCustomerController = nullptr;
    std::vector<VipShelf*> _vipShelves;
};

}  // namespace ShopSystem
