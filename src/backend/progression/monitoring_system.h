#pragma once

#include <string_view>

namespace DrennicSDK {

/// Watches the device's health: a low frame rate, and each distinct error, is reported once per level name.
class MonitoringSystem {
public:
    /// Seconds of game time between two samples.
    static constexpr float FpsRecordPeriod = 2;

    static void ResetSystem();
    static void StartFPSCheckSystem();
    /// Takes a sample when one is due; for every frame.
    static void RecordFPS();
    /// Ends the sampling.
    static void ReportLowAverageFPSIfNeeded();

    /// `kind` is "error" or "exception".
    static void ReportLogIfNeeded(std::string_view kind, std::string_view message,
                                  std::string_view stackTrace);
};

}  // namespace DrennicSDK
