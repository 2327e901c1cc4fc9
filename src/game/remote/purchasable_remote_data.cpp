/*
 * Loads the remote prices into a dictionary keyed by id.
 */
#include "game/remote/purchasable_remote_data.h"

namespace Remote {

REGISTER_TYPE(PurchasablesRemoteSo);

void PurchasableData::ListFields(Fields& fields) {
    fields("ID", ID);
    fields("PriceData", PriceData);
}

void PurchasablesRemote::ListFields(Fields& fields) {
    fields("PurchasableData", PurchasableData);
}

void PurchasableRemoteData::InitDictionary(std::span<const PurchasableData> entries) {
    // Emplacing never overwrites, so without this a second call would keep the old prices and ids
    // no longer listed.
    KeyToPriceDataDic.clear();
    for (const PurchasableData& entry : entries) KeyToPriceDataDic.emplace(entry.ID, entry.PriceData);
}

}  // namespace Remote
