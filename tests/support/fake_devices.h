#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/http_client.h"
#include "engine/platform/sound_device.h"

namespace support {

/// A device whose every answer a test can set, and which notes what it is asked to do.
struct FakeDevice : engine::Device {
    engine::DeviceInfo info{"device-id", "Test Phone",       "Test OS", "en",
                            '.',         "com.example.test", "1.0",     "1.0"};
    engine::Reachability reachability = engine::Reachability::LocalNetwork;
    engine::BatteryInfo battery;
    std::int64_t utcMilliseconds = 1'700'000'000'000;
    // Can be emptied, for a device that reports no offset.
    std::optional<int> utcOffsetSeconds = 0;
    std::vector<std::string> openedLinks;
    std::vector<engine::HapticPreset> haptics;
    bool hapticsInitialized = false;

    const engine::DeviceInfo& Info() const override { return info; }
    engine::Reachability NetworkReachability() const override { return reachability; }
    engine::BatteryInfo Battery() const override { return battery; }
    std::int64_t UtcMilliseconds() const override { return utcMilliseconds; }
    std::optional<int> UtcOffsetSeconds() const override { return utcOffsetSeconds; }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void InitializeHaptics() override { hapticsInitialized = true; }
    void PlayHaptic(engine::HapticPreset preset) override { haptics.push_back(preset); }
};

/// Answers each request on the next frame with what `respond` gives: by default, a failed connection.
struct FakeHttpClient : engine::HttpClient {
    std::function<engine::HttpResponse(const engine::HttpRequest&)> respond = [](const engine::HttpRequest&) {
        return engine::HttpResponse{};
    };
    std::vector<engine::HttpRequest> requests;

    void Post(engine::HttpRequest request, Completion done) override {
        // The answer is worked out now and only delivered later, so changing `respond` after Post
        // does not affect it. This must also come before the request is moved into the list.
        _pending.emplace_back(respond(request), std::move(done));
        requests.push_back(std::move(request));
    }
    void Poll() override {
        // The list is emptied before any completion runs. A completion may therefore post again
        // without disturbing this loop, and its request waits for the next Poll.
        for (auto& [response, done] : std::exchange(_pending, {})) done(std::move(response));
    }
    // Ignores the time allowed and polls once, so requests posted by completions during it stay
    // pending.
    void Finish(double) override { Poll(); }

private:
    std::vector<std::pair<engine::HttpResponse, Completion>> _pending;
};

/// Notes every sound that is started; each plays until it is stopped.
struct FakeSoundDevice : engine::SoundDevice {
    struct Sound {
        std::string file;
        engine::VoiceSettings settings;
        bool playing = true;
    };
    // Entries are never removed, so a voice keeps pointing at its sound after it has stopped.
    std::vector<Sound> sounds;
    bool paused = false;

    engine::Voice Play(const std::string& file, const engine::VoiceSettings& settings) override {
        sounds.push_back({file, settings});
        // The size after adding is the position plus one: the first sound is voice 1, and Index
        // takes the one off again.
        return engine::Voice{sounds.size()};
    }
    void Adjust(engine::Voice voice, const engine::VoiceSettings& settings) override {
        // A stopped sound keeps its last settings for the test to read.
        if (IsPlaying(voice)) sounds[Index(voice)].settings = settings;
    }
    void Stop(engine::Voice voice) override {
        if (IsPlaying(voice)) sounds[Index(voice)].playing = false;
    }
    bool IsPlaying(engine::Voice voice) const override {
        // None has no entry in the list, so it is ruled out before the lookup.
        return voice != engine::Voice::None && sounds[Index(voice)].playing;
    }
    // Only noted: sounds still count as playing while paused.
    void SetPaused(bool value) override { paused = value; }
    void Poll() override {}

private:
    static size_t Index(engine::Voice voice) { return static_cast<size_t>(voice) - 1; }
};

}  // namespace support
