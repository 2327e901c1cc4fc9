/*
 * Builds the plain and upgraded price tables from the remote payload and fills gaps with built-in
 * values. Each call replaces both tables, so nothing of an earlier payload remains.
 */
#include "game/remote/products_remote_data.h"

namespace Remote {
namespace {

using Table = ProductsRemoteData::Table;

Table MakeTable(const std::vector<ProductRemoteData>& entries, Table fallbacks) {
    Table table;
    for (const ProductRemoteData& entry : entries)
        table.emplace(entry.ProductStackType, entry.ProductStackData);
    // Merging adds only the kinds that the table lacks, so remote entries win: a payload with
    // Cactus alone keeps that entry and gains the other three plain ones.
    table.merge(fallbacks);
    return table;
}

}  // namespace

REGISTER_TYPE(ProductsRemoteSo);

void ProductRemoteData::ListFields(Fields& fields) {
    fields("ProductStackType", ProductStackType);
    fields("ProductStackData", ProductStackData);
}

void ProductsRemote::ListFields(Fields& fields) {
    fields("ProductRemoteData", ProductRemoteData);
    fields("UpgradedProductRemoteData", UpgradedProductRemoteData);
}

void ProductsRemoteData::InitProductData(const ProductsRemote& payload) {
    using enum ShopSystem::StackType;
    const Table plain{{WideLeaf, {5, 3}}, {Succulent, {10, 3}}, {Cactus, {15, 3}}, {Flower, {20, 3}}};
    const Table upgraded{{WideLeaf, {15, 3}}, {Succulent, {30, 3}}};
    TypeToProductData = MakeTable(payload.ProductRemoteData, plain);
    TypeToUpgradedProductData = MakeTable(payload.UpgradedProductRemoteData, upgraded);
}

}  // namespace Remote
