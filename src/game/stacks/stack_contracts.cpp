/*
 * Answers a holder's questions about room and kind from its area, without keeping a copy.
 */
#include "game/stacks/stack_contracts.h"

#include "game/stacks/stack_area.h"

namespace ShopSystem {

bool IStackHolder::CheckHasCapacity() const {
    return StackArea().CheckHasCapacity();
}

StackType IStackHolder::GetStackType() const {
    return StackArea().StackAreaData().StackType;
}

}  // namespace ShopSystem
