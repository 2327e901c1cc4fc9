/*
 * Stacks money bundles and hands them to the player standing in the pile. Entering transfers
 * everything at once; after that OnFrame repeats the transfer for bundles that arrive later, until
 * InteractionEnd clears the player's node. Bundles above the shown layers still count and can be
 * collected, but land in the top layer and are hidden there.
 */
#include "game/money/money_stack_area.h"

#include "game/money/money_stack.h"
#include "game/player/player_interactor.h"

namespace CurrencySystem {

using InteractableSystem::IInteractor;
using Units::Players::PlayerInteractor;

REGISTER_TYPE(MoneyStackArea);

const ShopSystem::DataPointedStackAreaDataSO& MoneyStackArea::StackAreaDataDP() const {
    return dynamic_cast<const ShopSystem::DataPointedStackAreaDataSO&>(StackAreaData());
}

float MoneyStackArea::GetCurrentSumMoneyValue() const {
    float sum = 0;
    for (const ShopSystem::IStackable* item : Stackables())
        sum += dynamic_cast<const MoneyStack&>(*item).Value();
    return sum;
}

void MoneyStackArea::SetCapacity(int amount) {
    // The base class takes the new amount first, since the points are rebuilt up to
    // CapacityAmount.
    StackArea::SetCapacity(amount);
    InitializeStackPoints();
}

void MoneyStackArea::ResetAllItems() {
    while (CheckHasAnyItem()) {
        ShopSystem::IStackable& item = *Stackables().back();
        // Removal comes before SweepReset, which drops the bundle's link without touching the
        // pile's list.
        RemoveStackable(item, false);
        auto* bundle = dynamic_cast<MoneyStack*>(&item);
        if (!bundle) break;
        bundle->SweepReset();
    }
}

void MoneyStackArea::InteractionStart(IInteractor& interactor) {
    // Interactors other than the player are ignored, here and when they leave.
    const auto* player = interactor.As<PlayerInteractor>();
    if (!player) return;
    _playerInteractorTransform = &player->GetNode();
    TransferMoney();
}

void MoneyStackArea::InteractionEnd(IInteractor& interactor) {
    if (interactor.As<PlayerInteractor>()) _playerInteractorTransform = nullptr;
}

void MoneyStackArea::OnFrame() {
    // The delay is measured from the last transfer made here; the one on entry does not reset it.
    if (!_playerInteractorTransform || !CheckHasAnyItem() || Time::Now() <= _lastCheck + _checkDelay) return;
    TransferMoney();
    _lastCheck = Time::Now();
}

void MoneyStackArea::AddStackableToStack(ShopSystem::IStackable& stackable) {
    const int perLayer = StackAreaData().HorizontalLineCount * StackAreaData().DepthLineCount;
    // The new item is already included in the count, so its index is one less.
    const int index = GetItemCount() - 1;
    if (index < kShownLayers * perLayer) return StackArea::AddStackableToStack(stackable);

    // Keeps the column and reuses the top shown layer. With 6 items per layer, indices 0 to 71 are
    // placed normally, and index 76 goes to 11 * 6 + 76 % 6 = 70.
    const int inTopLayer = (kShownLayers - 1) * perLayer + index % perLayer;
    const Vec3 offset = stackable.GetOffsetData();
    SendToSlot(stackable, GetNextStackPoint(inTopLayer, offset, offset));
    dynamic_cast<MoneyStack&>(stackable).HideOnLanding();
}

void MoneyStackArea::InitializeStackPoints() {
    _stackDataPoints.clear();
    for (int index = 0; index < CapacityAmount(); ++index) {
        const Vec3 offset = StackAreaDataDP().boundStackableData->OffsetData;
        _stackDataPoints[{index, GetNextStackPoint(index, offset, offset)}] = {};
    }
}

// Needs the player's node to be set, which both callers ensure. The count is taken once, and each
// pass collects whichever bundle has become the front.
void MoneyStackArea::TransferMoney() {
    // A bundle takes itself off the pile when it is collected.
    for (int left = GetItemCount(); left > 0; --left)
        dynamic_cast<MoneyStack&>(*Stackables().front()).OnCollected(*_playerInteractorTransform);
}

}  // namespace CurrencySystem
