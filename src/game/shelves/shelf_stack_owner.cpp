/*
 * Fills a shelf's area from its saved stock and writes the stock back when a run into it ends. The
 * record is opened on creation, if the shelf saves at all, and read on the first frame.
 */
#include "game/shelves/shelf_stack_owner.h"

#include "game/products/product.h"

namespace ShopSystem {

void ShelfSaveData::SaveProductAmount(int amount) {
    stackedProductAmount = amount;
    SaveData();
}

void ShelfStackOwner::CreateStackable(int count, bool /*isWithDelay*/) {
    _productFactory->Stock(*_stackArea, count, _stackArea->GetNode());
}

void ShelfStackOwner::TriggerModelShake() {
    if (ShakeModelTransform) DTModelShake.Play(*ShakeModelTransform);
}

// Writes the whole current count, not what the run brought.
void ShelfStackOwner::OnTransferComplete() {
    if (_saveData) _saveData->SaveProductAmount(_stackArea->GetItemCount());
}

void ShelfStackOwner::ListFields(Fields& fields) {
    StackGiver::ListFields(fields);
    fields.Inject(_productFactory);
    fields("saveProducts", saveProducts);
    fields("ID", ID);
    fields("_testCapacity", _testCapacity);
    fields.Optional("ShakeModelTransform", ShakeModelTransform);
    fields("canTransferToPlayer", canTransferToPlayer);
}

void ShelfStackOwner::OnCreate() {
    if (saveProducts) _saveData.emplace(ID);
    OnStackCollectionTransferCompletedEvent.Add(this, &ShelfStackOwner::OnTransferComplete);
}

// A saved 14 with a capacity of 10 restocks 10; without a record nothing is restocked.
void ShelfStackOwner::OnFirstFrame() {
    _stackArea->SetCapacity(_testCapacity);
    // The record may be damaged, or come from a time when the shelf was larger.
    if (_saveData) CreateStackable(std::min(_saveData->ProductAmount(), _testCapacity), false);
}

}  // namespace ShopSystem
