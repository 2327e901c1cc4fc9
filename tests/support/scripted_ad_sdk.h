/*
 * Plays an ad SDK for tests by writing most commands to a list of strings as they arrive and
 * raising the result callback one frame later, so that callers meet a gap between request and
 * answer. The failure switches are read when a command comes in, not when its answer goes out.
 * Readiness does not wait for the callback but changes within the command itself.
 */
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/time/waits.h"
#include "services/sdks/ad_mediation_sdk.h"

namespace support {

/// An ad-mediation SDK that notes its calls and answers each in the next frame, with a failure on demand.
/// Rewards, the closing of an ad and revenue are the test's to raise.
class ScriptedAdSdk : public OutsideSdks::AdMediationSdk {
public:
    bool failsToLoad = false;
    bool failsToDisplay = false;
    bool isBannerShown = false;
    std::vector<std::string> calls;

    // Leaves the list empty, so that the next check sees new calls only.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::string_view Identifier() const override { return "scripted"; }
    std::string_view Version() const override { return "2.5"; }
    void SetDoNotSell(bool value) override { Note("do not sell", value); }
    void SetAgeRestrictedUser(bool value) override { Note("age restricted", value); }
    void SetUserConsent(bool value) override { Note("consent", value); }
    void SetUserId(std::string_view userId) override { Note("user", userId); }
    void SetSdkKey(std::string_view key) override { Note("key", key); }
    void Initialize() override {
        calls.emplace_back("initialize");
        Answer(OnInitialized);
    }

    void Load(FullScreenFormat format, std::string_view adUnitId) override {
        Note("load", adUnitId);
        // Kept per format, so two ad units of one format share their readiness.
        _isReady[std::size_t(format)] = !failsToLoad;
        Answer(failsToLoad ? CallbacksOf(format).OnLoadFailed : CallbacksOf(format).OnLoaded);
    }
    bool IsReady(FullScreenFormat format, std::string_view) const override {
        return _isReady[std::size_t(format)];
    }
    void Show(FullScreenFormat format, std::string_view adUnitId) override {
        Note("show", adUnitId);
        // Showing uses the ad up even when the display then fails; another Load() is needed.
        _isReady[std::size_t(format)] = false;
        Answer(failsToDisplay ? CallbacksOf(format).OnDisplayFailed : CallbacksOf(format).OnDisplayed);
    }

    void CreateBanner(std::string_view adUnitId, BannerPosition, engine::Color) override {
        Note("create", adUnitId);
        Answer(failsToLoad ? Banner.OnLoadFailed : Banner.OnLoaded);
    }
    // Keeps the latest state only and adds nothing to `calls`.
    void SetBannerShown(std::string_view, bool isShown) override { isBannerShown = isShown; }

private:
    // SetDoNotSell(true) is noted as "do not sell true".
    void Note(std::string_view call, const auto& argument) {
        calls.push_back(fmt::format("{} {}", call, argument));
    }

    // The reference is held across the wait, so the event must still exist in the next frame.
    static engine::Task Answer(engine::Event<>& callback) {
        co_await engine::NextFrame();
        callback();
    }

    std::array<bool, 2> _isReady{};
};

}  // namespace support
