/*
 * Hands items from one stack area to collectors at a steady pace, with at most one run for each
 * collector. Starting a run quietly drops the collector's earlier one, while stopping a run or
 * letting it end also raises the collector's completion event. The list of runs is the shared
 * state, and a run takes its own entry off when it ends.
 */
#include "game/stacks/stack_giver.h"

namespace ShopSystem {

void StackGiver::StartTransfer(IStackCollector& collector) {
    ResetTransferCoroutine(collector);
    StackTransferingCoroutines.push_back({&collector, StartRoutine(TransferingCoroutine(collector))});
}

// The event is raised even if no run was found.
void StackGiver::StopTransfer(IStackCollector& collector) {
    ResetTransferCoroutine(collector);
    TriggerTransferFinished(collector);
}

void StackGiver::ResetTransferCoroutine(IStackCollector& collector) {
    const auto run = std::ranges::find(StackTransferingCoroutines, &collector, &Run::collector);
    if (run == StackTransferingCoroutines.end()) return;
    run->routine.Stop();
    StackTransferingCoroutines.erase(run);
}

// By default, a collector with room for two more items gets two, and the event follows one
// interval after the second.
Routine StackGiver::TransferingCoroutine(IStackCollector& collector) {
    co_await Seconds(Stack::Constants::StackTransferInitialDelay);
    while (!IsRunOver(collector)) {
        PrepareToGive(collector);
        // Another run may fill the collector, or empty the giver, while this one waits.
        co_await Until([&] { return IsRunOver(collector) || CanGiveNow(collector); });
        if (IsRunOver(collector)) break;
        Give(collector);
        co_await TransferingWFS;
    }
    // The entry goes before the event is raised, so a run that a listener starts for this
    // collector is not erased here.
    ResetTransferCoroutine(collector);
    TriggerTransferFinished(collector);
}

void StackGiver::TriggerTransferFinished(IStackCollector& collector) {
    collector.OnStackCollectionTransferCompletedEvent();
}

bool StackGiver::IsGiving() const {
    return std::ranges::any_of(StackTransferingCoroutines, &RoutineHandle::IsRunning, &Run::routine);
}

bool StackGiver::CanGiveNow(const IStackCollector& collector) const {
    return HasItemFor(collector) && collector.CheckHasCapacity();
}

void StackGiver::Give(IStackCollector& collector) {
    _stackArea->TransferItem(collector.GetStackType(), collector.StackArea(), false);
}

bool StackGiver::HasItemFor(const IStackCollector& collector) const {
    return _stackArea->CheckHasEnoughItem(1, collector.GetStackType());
}

void StackGiver::ListFields(Fields& fields) {
    fields("StackArea", _stackArea);
}

}  // namespace ShopSystem
