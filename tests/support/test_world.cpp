/*
 * Registers the fakes as services during construction and builds longer runs from single steps.
 * Run() and RunUntil() turn seconds into a number of frames and call Step() for each, which moves
 * the device's clock and then the world. Load() wraps its nodes in a generated scene file, adds
 * that to the assets and loads it from there.
 */
#include "support/test_world.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "engine/time/time.h"
#include "support/temp_folder.h"

namespace support {

using namespace engine;

namespace {

// A second world on the same given folder reads the preferences file of the first. Without a
// folder, the data goes to a temporary one and Preferences gets no path.
Preferences& MakeStorage(Container& services, const std::string& dataFolder) {
    if (!dataFolder.empty())
        return services.Make<Preferences>(services.Make<DataFolder>(dataFolder).PreferencesPath());
    services.Make<DataFolder>(services.Make<TempFolder>().Path());
    return services.Make<Preferences>();
}

}  // namespace

TestWorld::TestWorld(int framesPerSecond, std::uint64_t seed, const std::string& dataFolder)
    : World({TEST_ASSETS_DIR, ASSETS_DIR}, seed),
      screen(Services().Make<Screen, FakeScreen>()),
      device(Services().Make<Device, FakeDevice>()),
      http(Services().Make<HttpClient, FakeHttpClient>()),
      sound(Services().Make<SoundDevice, FakeSoundDevice>()),
      preferences(MakeStorage(Services(), dataFolder)),
      _frameTime(1.f / static_cast<float>(framesPerSecond)) {
    Log::OnMessage.Add(this, [this](std::string_view message, std::string_view, LogKind kind) {
        if (kind == LogKind::Error || kind == LogKind::Exception) _errors.emplace_back(message);
    });
}

TestWorld::~TestWorld() {
    // Unsubscribes first, because the handler holds `this` and adds to the list that is read next.
    Log::OnMessage.RemoveAll(this);
    for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
}

void TestWorld::Load(std::string_view nodes) {
    // The running number gives each scene a file of its own: test_1, test_2.
    const std::string name = fmt::format("test_{}", ++_sceneCount);
    AddFile(SceneFile::FileOf(name), fmt::format(R"({{"children": {}}})", nodes));
    LoadScene(name);
}

void TestWorld::AddFile(std::string file, std::string contents) {
    Service<Assets>().AddFile(std::move(file), std::move(contents));
}

Node& TestWorld::NodeAt(std::string_view path) {
    Node* node = Scene::Current().Root().Find(path);
    if (!node) throw std::invalid_argument(fmt::format("there is no node at {}", path));
    return *node;
}

void TestWorld::Step() {
    const double now = Time::RealNow();
    // Rounds the two moments and not the step, so that errors do not add up. At 60 frames a second
    // the clock gains 17, 16 and 17 ms from 0, which makes 50 ms after three frames.
    device.utcMilliseconds += std::llround((now + _frameTime) * 1000) - std::llround(now * 1000);
    Step(_frameTime);
}

void TestWorld::Run(double seconds) {
    for (long frames = std::lround(seconds / _frameTime); frames > 0; --frames) Step();
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each step and once more after the last, so one that holds
    // already costs no frame, even with 0 seconds.
    for (long frames = std::lround(seconds / _frameTime); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

}  // namespace support
