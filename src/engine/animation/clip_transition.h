#pragma once

namespace engine {

class Fields;
struct Clip;

/// A clip and how it is brought in. In JSON: {"clip": "people/clips#idle", "fade": 0.2, "speed": 1, "loop":
/// true}.
struct ClipTransition {
    const Clip* clip = nullptr;
    float fade = 0.2f;  ///< Seconds of cross-fade from what played before.
    float speed = 1.f;
    bool loop = true;  ///< A clip that does not loop holds its last frame.

    void ListFields(Fields& fields);
};

}  // namespace engine
