/*
 * Carries single remote values into static variables. Each payload struct lists its field, and the
 * asset class beside it copies that field over in FillTables; until then the defaults in
 * RemoteVariables hold.
 */
#pragma once

#include "game/money/currency.h"
#include "services/remote/remote_info_so.h"

namespace Remote {

/// Single values that start-up takes from the remote configuration.
struct RemoteVariables {
    static inline int StartMoney = 200;
    static inline bool DebugUiEnabled = false;
};

struct EconomyRemote : TW::Kessit::RemoteInfo {
    // The copy in FillTables is unconditional, so a payload whose value is never set gives 0, not
    // the default of 200.
    int StartMoney = 0;

    void ListFields(Fields& fields) { fields("StartMoney", StartMoney, CurrencySystem::kTableMoney); }
};

class EconomyRemoteSo final : public TW::Kessit::RemoteInfoSO<EconomyRemote> {
public:
    void FillTables() const override { RemoteVariables::StartMoney = RemoteInfo().StartMoney; }
};

struct DebugRemote : TW::Kessit::RemoteInfo {
    bool DebugUiEnabled = false;

    void ListFields(Fields& fields) { fields("DebugUiEnabled", DebugUiEnabled); }
};

class DebugRemoteSo final : public TW::Kessit::RemoteInfoSO<DebugRemote> {
public:
    void FillTables() const override { RemoteVariables::DebugUiEnabled = RemoteInfo().DebugUiEnabled; }
};

}  // namespace Remote
