#pragma once

#include "framework/prelude.h"

namespace DI {

inline constexpr std::string_view kInputDataPath = "SO/Player/Input Data";

/// Hands out the save records that belong to the whole store. Each loads itself as it is made.
class SaveDataInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Hands out the data assets that components get injected.
class ScriptableDataInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace DI
