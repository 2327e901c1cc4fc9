#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/http_client.h"
#include "engine/platform/sound_device.h"

namespace engine {

/// A device whose every answer a test can set, and which notes what it is asked to do.
struct FakeDevice : Device {
    DeviceInfo info{"device-id", "Test Phone", "Test OS", "en", '.', "com.example.test", "1.0", "1.0"};
    Reachability reachability = Reachability::LocalNetwork;
    BatteryInfo battery;
    std::int64_t utcMilliseconds = 1'700'000'000'000;
    std::optional<int> utcOffsetSeconds = 0;
    std::vector<std::string> openedLinks;
    std::vector<HapticPreset> haptics;
    bool screenKeptAwake = false;
    bool hapticsInitialized = false;

    const DeviceInfo& Info() const override { return info; }
    Reachability NetworkReachability() const override { return reachability; }
    BatteryInfo Battery() const override { return battery; }
    std::int64_t UtcMilliseconds() const override { return utcMilliseconds; }
    std::optional<int> UtcOffsetSeconds() const override { return utcOffsetSeconds; }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void KeepScreenAwake() override { screenKeptAwake = true; }
    void InitializeHaptics() override { hapticsInitialized = true; }
    void PlayHaptic(HapticPreset preset) override { haptics.push_back(preset); }
};

/// Answers each request on the next frame with what `respond` gives: by default, a failed connection.
struct FakeHttpClient : HttpClient {
    std::function<HttpResponse(const HttpRequest&)> respond = [](const HttpRequest&) {
        return HttpResponse{};
    };
    std::vector<HttpRequest> requests;

    void Post(HttpRequest request, Completion done) override {
        _pending.emplace_back(respond(request), std::move(done));
        requests.push_back(std::move(request));
    }
    void Poll() override {
        for (auto& [response, done] : std::exchange(_pending, {})) done(std::move(response));
    }
    void Finish(double) override { Poll(); }

private:
    std::vector<std::pair<HttpResponse, Completion>> _pending;
};

/// Notes every sound that is started; each plays until it is stopped.
struct FakeSoundDevice : SoundDevice {
    struct Sound {
        std::string file;
        VoiceSettings settings;
        bool playing = true;
    };
    std::vector<Sound> sounds;
    bool paused = false;

    Voice Play(const std::string& file, const VoiceSettings& settings) override {
        sounds.push_back({file, settings});
        return Voice{sounds.size()};
    }
    void Adjust(Voice voice, const VoiceSettings& settings) override {
        if (IsPlaying(voice)) sounds[Index(voice)].settings = settings;
    }
    void Stop(Voice voice) override {
        if (IsPlaying(voice)) sounds[Index(voice)].playing = false;
    }
    bool IsPlaying(Voice voice) const override {
        return voice != Voice::None && sounds[Index(voice)].playing;
    }
    void SetPaused(bool value) override { paused = value; }
    void Poll() override {}

private:
    static size_t Index(Voice voice) { return static_cast<size_t>(voice) - 1; }
};

}  // namespace engine
