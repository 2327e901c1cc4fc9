/*
 * Runs the frame loop and holds the pointer to the one living world. Step goes through its phases
 * in a fixed order, from messages and loading through game logic and animation to the camera and
 * the removal of doomed nodes. An exception given to ReportException does not end the frame at
 * once: it is logged, or, if it is a ContentError, stored until ThrowContentError raises it
 * between phases.
 */
#include "engine/world.h"

#include "engine/animation/animation_player.h"
#include "engine/camera/camera_system.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_system.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/http_client.h"
#include "engine/platform/sound_device.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tweener.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

World& World::Current() {
    return *currentWorld;
}

Container& WorldServices() {
    return currentWorld->Services();
}

void ReportException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const ContentError&) {
        // Only the first error is kept until it is thrown; later ones are dropped.
        if (!currentWorld->_contentError) currentWorld->_contentError = exception;
    } catch (const std::exception& error) {
        Log::Write(LogKind::Exception, error.what(), SimpleTypeName(typeid(error)));
    } catch (...) {
        Log::Write(LogKind::Exception, "unknown exception");
    }
}

World::World(std::vector<std::string> assetFolders, std::uint64_t seed) {
    if (currentWorld) throw std::logic_error("there can be only one world at a time");
    // Set before the services are made, so that they can already reach the world.
    currentWorld = this;
    _services.Make<Assets>(std::move(assetFolders));
    _services.Make<RandomGenerator>(seed);
}

World::~World() {
    // The scene and the scheduler wind down while the services still exist, and the pointer is
    // cleared last because WorldServices goes through it.
    Scene::Current().Unload(true);
    SystemOf<Scheduler>().StopAll();
    _services.Clear();
    currentWorld = nullptr;
}

void World::LoadScene(std::string_view name) {
    Scene::Current().Load(name);
    ThrowContentError();
}

void World::Step(float realDeltaTime) {
    Time& time = SystemOf<Time>();
    Scene& scene = Scene::Current();
    // The clock needs the newest focus now, but `_hasFocus` is updated only in DeliverMessages:
    // with changes true, false waiting, it gets false.
    time.BeginFrame(realDeltaTime, _focusChanges.empty() ? _hasFocus : _focusChanges.back());

    DeliverMessages();
    Input::Current().BeginFrame();
    SystemOf<UiSystem>().FollowScreenSize();
    scene.AdvanceLoad();
    ThrowContentError();

    scene.RunFirstFrames();
    ThrowContentError();
    // Only now, since listeners set themselves up in their first frame.
    SystemOf<PointerRouter>().Step();

    // May run several times in a frame, or not at all.
    while (time.TakeFixedStep()) {
        scene.Run(Phase::FixedStep);
        SystemOf<Physics>().Step();
    }

    scene.Run(Phase::Frame);
    SystemOf<Scheduler>().Step();
    SystemOf<Tweener>().Step();
    Guarded([] { SystemOf<NavSystem>().Step(Time::Delta()); });

    SystemOf<AnimationPlayers>().Step();
    SystemOf<ParticleSystems>().Step();

    scene.Run(Phase::AfterFrame);
    SystemOf<CameraSystem>().Step();

    Overlay::Current().Step();
    scene.DestroyDoomed();
    // Comes before the throw, so preferences are committed even in a frame that ends with a
    // content error.
    if (auto* preferences = _services.Find<Preferences>()) preferences->Commit();
    ThrowContentError();
}

void World::DeliverMessages() {
    auto* sound = _services.Find<SoundDevice>();
    // The list is emptied first, so a change reported by a listener waits for the next frame.
    // Since `_hasFocus` starts as false and the list with true, the first frame reports a gain of
    // focus.
    for (const bool hasFocus : std::exchange(_focusChanges, {})) {
        if (std::exchange(_hasFocus, hasFocus) == hasFocus) continue;
        if (sound) sound->SetPaused(!hasFocus);
        if (!hasFocus) Input::Current().CancelTouches();
        Scene::Current().ReportFocus(hasFocus);
    }
    if (sound) sound->Poll();
    if (auto* http = _services.Find<HttpClient>()) Guarded([http] { http->Poll(); });
    Guarded(OnDeliverMessages);
}

void World::ThrowContentError() {
    // Cleared as it is thrown, so the same error is not raised twice.
    if (_contentError) std::rethrow_exception(std::exchange(_contentError, nullptr));
}

}  // namespace engine
