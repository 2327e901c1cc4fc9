#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/world.h"
#include "support/fake_devices.h"

namespace support {

struct FakeScreen : engine::Screen {
    engine::Vec2 Size() const override { return size; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetKeepAwake(bool keepAwake) override { isKeptAwake = keepAwake; }

    engine::Vec2 size{540, 960};
    int targetFrameRate = 0;
    bool isKeptAwake = false;
};

/// A headless world with fake devices and a stepped clock. It sees tests/assets/ in front of the game's
/// assets. An error or exception in the log that the test has not taken fails the test.
class TestWorld : public engine::World {
public:
    /// Without a `dataFolder`, nothing that the world saves outlasts it.
    explicit TestWorld(int framesPerSecond = 60, std::uint64_t seed = 1, const std::string& dataFolder = {});
    ~TestWorld();

    /// Loads a scene of these top-level nodes, given as a JSON list.
    void Load(std::string_view nodes);
    /// Adds an asset that exists in memory only, such as "templates/plant.json".
    void AddFile(std::string file, std::string contents);

    engine::Node& NodeAt(std::string_view path);
    template <class T>
    T& At(std::string_view path) {
        return NodeAt(path).Require<T>();
    }

    using World::Step;
    /// One frame; the device's wall clock keeps up with real time.
    void Step();
    void Run(double seconds);
    /// False when the condition has not come to hold in that much real time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    FakeScreen& screen;
    FakeDevice& device;
    FakeHttpClient& http;
    FakeSoundDevice& sound;
    engine::Preferences& preferences;

private:
    float _frameTime;
    int _sceneCount = 0;
    std::vector<std::string> _errors;
};

}  // namespace support
