/*
 * Samples the frame rate over a stretch of play and reports a low average, and reports errors
 * through the same once-per-level guard. StartFPSCheckSystem opens a run, RecordFPS adds to it
 * from frame to frame, and ReportLowAverageFPSIfNeeded judges the samples and clears them. The run
 * lives in one Sampling that these calls share, while the marks of what was already reported are
 * kept in the preferences.
 */
#include "backend/progression/monitoring_system.h"

#include <numeric>

#include <fmt/core.h>

#include "backend/drennic_base.h"
#include "backend/progression/progression_tracker.h"
#include "backend/text_conversion.h"
#include "engine/assets/fields.h"
#include "engine/storage/preferences.h"
#include "engine/time/time.h"

namespace DrennicSDK {
namespace {

constexpr double kLowestFineFps = 30;

struct Sampling {
    bool isRecordFPSOn = false;
    double nextFpsRecordTime = 0;
    std::vector<double> fpsRecords;

    void AddSample() {
        // Before the first frame there is no frame time to go by.
        if (Time::RealDelta() > 0) fpsRecords.push_back(RoundToTenth(1 / Time::RealDelta()));
    }
};

template <class Payload>
void ReportOncePerLevel(std::string_view subject, std::string_view type, const Payload& payload) {
    Preferences& preferences = Service<Preferences>();
    // The level's name is part of the key, so the same subject can be reported again on another
    // level: "low_avg_fps_7_reported", then "low_avg_fps_8_reported".
    const std::string key = fmt::format("{}_{}_reported", subject, ProgressionTracker::GetPlayerLevel());
    if (preferences.HasKey(key)) return;
    DrennicBase::MonitoringData(type, ToJson(payload));
    preferences.SetInt(key, 1);
}

}  // namespace

void MonitoringSystem::ResetSystem() {
    SystemOf<Sampling>() = {};
}

// Takes the first sample at once, so even a run shorter than one period has something to average.
// Samples already held are kept and count towards the next average.
void MonitoringSystem::StartFPSCheckSystem() {
    Sampling& sampling = SystemOf<Sampling>();
    sampling.AddSample();
    sampling.isRecordFPSOn = true;
    sampling.nextFpsRecordTime = Time::Now() + FpsRecordPeriod;
}

void MonitoringSystem::RecordFPS() {
    Sampling& sampling = SystemOf<Sampling>();
    if (!sampling.isRecordFPSOn || Time::Now() <= sampling.nextFpsRecordTime) return;
    // Steps on from the due time rather than from now, so late frames do not stretch the rhythm: a
    // sample due at 12 s and taken at 12.3 s is followed by one due at 14 s.
    sampling.nextFpsRecordTime += FpsRecordPeriod;
    sampling.AddSample();
}

void MonitoringSystem::ReportLowAverageFPSIfNeeded() {
    const std::vector<double>& samples = SystemOf<Sampling>().fpsRecords;
    if (samples.empty()) return;
    const double average =
        RoundToTenth(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples));
    // Samples of 24, 30 and 33 average 29 and are reported; an average of exactly 30 is not.
    if (average < kLowestFineFps) ReportOncePerLevel("low_avg_fps", "low_avg_fps", FPSData{average});
    ResetSystem();
}

void MonitoringSystem::ReportLogIfNeeded(std::string_view kind, std::string_view message,
                                         std::string_view stackTrace) {
    // The message is part of the subject, so two different messages on one level are both
    // reported, and a repeated one is not.
    ReportOncePerLevel(fmt::format("{}_{}", kind, message), kind,
                       LogData{std::string(message), std::string(stackTrace)});
}

}  // namespace DrennicSDK
