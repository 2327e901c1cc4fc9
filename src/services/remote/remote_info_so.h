#pragma once

#include <fmt/format.h>

#include "backend/remote_configs.h"
#include "engine/core/log.h"
#include "framework/prelude.h"

namespace TW::Kessit {

/// The base of every payload that the backend may replace.
struct RemoteInfo {};

template <class T = void>
class RemoteInfoSO;

/// A remote-tunable data asset of any payload.
template <>
class RemoteInfoSO<void> : public DataAsset {
public:
    /// Takes the payload from the default JSON.
    virtual void LoadJSONData() = 0;
    /// Takes the payload from the remote configuration, else from the default JSON. A remote payload that
    /// does not parse, or has a number outside its field's limit, is logged and set aside.
    virtual void LoadRemoteValues() = 0;
    /// For the assets whose payload gameplay reads from a static table.
    virtual void FillTables() const {}
};

/// Holds a payload, the key under which the backend may send another, and the default that ships with the
/// game. Until start-up has loaded it, the payload is the default, overlaid by the asset's own "remoteInfo".
template <class T>
class RemoteInfoSO : public RemoteInfoSO<> {
    static_assert(std::is_base_of_v<Kessit::RemoteInfo, T>);

public:
    const T& RemoteInfo() const { return remoteInfo; }
    std::string ConvertCurrentInfoToJSON() const { return ToJson(remoteInfo); }

    void LoadJSONData() override { remoteInfo = GetJSONFileData(); }
    void LoadRemoteValues() override {
        std::string problem;
        if (DrennicSDK::RemoteConfigs::Get(remoteKey, remoteInfo, &problem)) return;
        if (!problem.empty())
            Log::Warning(
                fmt::format("The shipped {} is used, as the remote one cannot be: {}", remoteKey, problem));
        LoadJSONData();
    }

    void ListFields(Fields& fields) override {
        fields.Required("remoteKey", remoteKey);
        fields("jsonFile", jsonFile);
        LoadJSONData();
        fields("remoteInfo", remoteInfo);
    }

private:
    T GetJSONFileData() const {
        T payload;
        ReadingAt("jsonFile", [&] { Fields::Read(JsonValue(*ParseJson(jsonFile->text)), payload); });
        return payload;
    }

    std::string remoteKey;
    T remoteInfo;
    const TextAsset* jsonFile = nullptr;
};

}  // namespace TW::Kessit
