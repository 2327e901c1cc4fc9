/*
 * Lists a shelf's purchase index and unlock terms as a data asset's fields.
 */
#include "game/shelves/shelf_data_so.h"

namespace ShopSystem {

REGISTER_TYPE(ShelfDataSO);

void ShelfDataSO::ListFields(Fields& fields) {
    fields("PurchasableIndex", PurchasableIndex);
    fields("dataHolder", dataHolder);
}

}  // namespace ShopSystem
