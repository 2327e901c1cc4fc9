#pragma once

#include <map>
#include <vector>

#include "game/stacks/stack_type.h"
#include "services/remote/remote_info_so.h"

namespace Remote {

struct ProductRemoteData {
    ShopSystem::StackType ProductStackType{};
    ShopSystem::StackData ProductStackData{};

    void ListFields(Fields& fields);
};

struct ProductsRemote : TW::Kessit::RemoteInfo {
    std::vector<Remote::ProductRemoteData> ProductRemoteData;
    std::vector<Remote::ProductRemoteData> UpgradedProductRemoteData;

    void ListFields(Fields& fields);
};

/// What each kind of plant sells for, plain and upgraded. Empty until start-up.
struct ProductsRemoteData {
    using Table = std::map<ShopSystem::StackType, ShopSystem::StackData>;

    static inline Table TypeToProductData;
    static inline Table TypeToUpgradedProductData;

    /// Of two entries for one kind the first holds, and a kind that is left out gets its built-in value.
    static void InitProductData(const ProductsRemote& payload);
};

class ProductsRemoteSo final : public TW::Kessit::RemoteInfoSO<ProductsRemote> {
public:
    void FillTables() const override { ProductsRemoteData::InitProductData(RemoteInfo()); }
};

}  // namespace Remote
