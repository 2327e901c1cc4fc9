#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/event.h"

namespace engine {

/// One run of the engine: clocks, scene, systems and the frame loop. It opens no window and no device;
/// whoever makes it binds a `Screen` and the other devices in `Services`, and calls `Step`. There is one at a
/// time.
class World {
public:
    static World& Current();

    World(std::vector<std::string> assetFolders, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Container& Services() { return _services; }

    /// Replaces the scene between two frames. Like `Step`, it throws `ContentError` for faulty content.
    void LoadScene(std::string_view name);
    /// Runs one frame, up to the drawing.
    void Step(float realDeltaTime);

    /// Components hear of a change at the start of the next frame. Without focus, game time stands still.
    void SetFocus(bool hasFocus) { _focusChanges.push_back(hasFocus); }
    bool HasFocus() const { return _hasFocus; }

    /// Raised at the start of each frame, for whatever outside the engine has messages to deliver.
    Event<> OnDeliverMessages;

private:
    friend void ReportException(const std::exception_ptr& exception);

    void DeliverMessages();
    void ThrowContentError();

    Container _services;
    std::vector<bool> _focusChanges{true};
    bool _hasFocus = false;
    std::exception_ptr _contentError;
};

}  // namespace engine
