#pragma once

#include <string_view>

#include "backend/records/records.h"

/// Where the SDK's diagnostics go. It writes nothing: they hold the player's ids.
struct DrennicLogger {
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void PrintUserResponse(const DrennicSDK::DataModels::UserResponse&) {}
    static void PrintInitRequest(const DrennicSDK::DataModels::InitData&) {}
    static void PrintInitResponse(const DrennicSDK::DataModels::InitResponse&) {}
    static void PrintProgressionData(const DrennicSDK::DataModels::ProgressionData&) {}
};
