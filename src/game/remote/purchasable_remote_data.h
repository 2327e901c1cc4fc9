#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/unlocking/price_data.h"
#include "services/remote/remote_info_so.h"

namespace Remote {

struct PurchasableData {
    std::string ID;
    UnlockableSystem::PriceData PriceData;

    void ListFields(Fields& fields);
};

struct PurchasablesRemote : TW::Kessit::RemoteInfo {
    std::vector<Remote::PurchasableData> PurchasableData;

    void ListFields(Fields& fields);
};

/// The prices that replace the scene's own, by the id of the area for sale.
struct PurchasableRemoteData {
    static inline std::map<std::string, UnlockableSystem::PriceData, std::less<>> KeyToPriceDataDic;

    /// Of two entries with one id the first holds.
    static void InitDictionary(std::span<const PurchasableData> entries);
};

class PurchasablesRemoteSo final : public TW::Kessit::RemoteInfoSO<PurchasablesRemote> {
public:
    void FillTables() const override { PurchasableRemoteData::InitDictionary(RemoteInfo().PurchasableData); }
};

}  // namespace Remote
