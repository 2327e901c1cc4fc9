#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/math.h"

namespace engine {

/// Where a joint is, relative to its parent.
struct JointPose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
};

/// A joint's name in the form in which clips and skeletons are matched.
enum class JointId : size_t {};

inline JointId JointIdOf(std::string_view name) {
    return JointId{std::hash<std::string_view>{}(name)};
}

struct Joint {
    JointId id{};
    int parent = -1;
    JointPose rest;
    Mat4 inverseBind{1.f};
};

/// The bones of a skinned mesh. A parent always comes before its children.
struct Skeleton {
    static constexpr size_t kMaxJoints = 48;

    std::vector<Joint> joints;
};

/// Key frames of one property, in order of time. Empty where the clip leaves the property at rest.
template <class T>
struct Keys {
    std::vector<float> times;
    std::vector<T> values;
    bool stepped = false;
};

struct JointTrack {
    JointId joint{};
    Keys<Vec3> position;
    Keys<Quat> rotation;
    Keys<Vec3> scale;
};

/// A skeletal animation. Its tracks name their joints, so it plays on any skeleton with those names.
struct Clip : Asset {
    /// "people/clips#walk" is the clip "walk" of models/people/clips.glb.
    static std::shared_ptr<Clip> Load(Assets& assets, std::string_view name);

    std::string name;
    float duration = 0.f;
    std::vector<JointTrack> tracks;
};

}  // namespace engine
