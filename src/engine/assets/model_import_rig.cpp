/*
 * Turns glTF skins into skeletons and glTF animations into clips, mirrored into the engine's
 * space. ImportSkin feeds the joints of a skin to a SkeletonBuilder, which also adds their
 * ancestors, and records where each one landed. ImportClip sorts the channels into one track for
 * each joint id, with MakeKeys checking and shrinking their keys. A clip refers to joints by the
 * id made from the node's name, not by an index into a skeleton.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/asset.h"
#include "engine/assets/model_accessors.h"
#include "engine/assets/model_import.h"

namespace engine::gltf {
namespace {

Quat ToRotation(Vec4 xyzw) {
    // The file stores w last, while the constructor of the quaternion takes it first.
    return Mirrored(glm::normalize(Quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z)));
}

JointPose RestPose(const tinygltf::Node& node) {
    if (!node.matrix.empty())
        throw ContentError(fmt::format("joint \"{}\" has a matrix, and so cannot be animated", node.name));
    JointPose pose;
    if (node.translation.size() == 3) pose.position = Mirrored(Vec3(glm::make_vec3(node.translation.data())));
    if (node.rotation.size() == 4) pose.rotation = ToRotation(Vec4(glm::make_vec4(node.rotation.data())));
    // Scale is not mirrored: flipping an axis does not change the factors along it.
    if (node.scale.size() == 3) pose.scale = Vec3(glm::make_vec3(node.scale.data()));
    return pose;
}

/// Gathers joints with all their ancestors, parents first.
class SkeletonBuilder {
public:
    explicit SkeletonBuilder(const tinygltf::Model& file)
        : _file(file), _parentOfNode(file.nodes.size(), -1), _jointOfNode(file.nodes.size(), -1) {
        for (size_t parent = 0; parent < file.nodes.size(); ++parent) {
            for (int child : file.nodes[parent].children) {
                // Called only for its check, since the child is used as an index on the next line.
                At(file.nodes, child, "node");
                _parentOfNode[child] = static_cast<int>(parent);
            }
        }
    }

    // Returns the joint index of the node, adding it if need be. If node 5 holds 2 and 2 holds 7,
    // adding 7 to an empty skeleton stores 5, 2, 7 as joints 0, 1, 2 and returns 2. Adding 2
    // afterwards finds it there and returns 1.
    int Add(int node, Skeleton& skeleton, size_t depth = 0) {
        const tinygltf::Node& source = At(_file.nodes, node, "node");
        if (_jointOfNode[node] >= 0) return _jointOfNode[node];
        // In a circle of parents no node is ever finished, so only the depth ends the recursion.
        if (depth > Skeleton::kMaxJoints)
            throw ContentError("a skin's joints form a circle or too long a chain");

        // The parent goes in first, so a parent's index is always lower than its child's and one
        // pass in order can build on finished parents. The size is checked afterwards, because
        // this call adds joints too.
        const int parent = _parentOfNode[node] < 0 ? -1 : Add(_parentOfNode[node], skeleton, depth + 1);
        if (skeleton.joints.size() == Skeleton::kMaxJoints)
            throw ContentError(fmt::format("a skin has more than {} joints", Skeleton::kMaxJoints));
        skeleton.joints.push_back({JointIdOf(source.name), parent, RestPose(source)});
        return _jointOfNode[node] = static_cast<int>(skeleton.joints.size()) - 1;
    }

private:
    const tinygltf::Model& _file;
    std::vector<int> _parentOfNode;
    std::vector<int> _jointOfNode;
};

template <class T>
Keys<T> MakeKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler,
                 std::vector<T> values) {
    // Spline keys store two tangents beside each value, so the values would not match the times
    // one to one.
    if (sampler.interpolation == "CUBICSPLINE")
        throw ContentError("a clip has spline keys: export it sampled");
    Keys<T> keys{ReadNumbers(file, sampler.input, 1), std::move(values), sampler.interpolation == "STEP"};
    if (keys.times.size() != keys.values.size()) throw ContentError("a clip has not one value for each key");
    if (!std::ranges::is_sorted(keys.times)) throw ContentError("a clip's keys are out of order");

    // A sampled export keys every property in every frame, and most never change.
    if (std::ranges::adjacent_find(keys.values, std::not_equal_to()) == keys.values.end()) {
        keys.times.resize(1);
        keys.values.resize(1);
    }
    return keys;
}

JointTrack& TrackOf(Clip& clip, JointId joint) {
    const auto found = std::ranges::find(clip.tracks, joint, &JointTrack::joint);
    // The reference points into the clip's tracks, and adding another track may move them.
    // ImportClip therefore fetches it anew for each channel.
    return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(JointTrack{joint, {}, {}, {}});
}

}  // namespace

ImportedSkin ImportSkin(const tinygltf::Model& file, const tinygltf::Skin& skin) {
    if (skin.joints.empty()) throw ContentError("a skin has no joints");
    ImportedSkin imported;
    SkeletonBuilder builder(file);
    // The narrow index relies on Skeleton::kMaxJoints being at most 256.
    for (int node : skin.joints)
        imported.jointOfSlot.push_back(static_cast<uint8_t>(builder.Add(node, imported.skeleton)));

    // Without matrices the joints keep their default inverseBind, and so do ancestors that the
    // skin does not list.
    if (skin.inverseBindMatrices < 0) return imported;
    const auto numbers = ReadNumbers(file, skin.inverseBindMatrices, 16);
    if (numbers.size() < skin.joints.size() * 16)
        throw ContentError("a skin has fewer bind matrices than joints");
    for (size_t slot = 0; slot < skin.joints.size(); ++slot)
        imported.skeleton.joints[imported.jointOfSlot[slot]].inverseBind =
            Mirrored(glm::make_mat4(&numbers[slot * 16]));
    return imported;
}

Clip ImportClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    Clip clip;
    clip.name = animation.name;
    for (const auto& channel : animation.channels) {
        const auto& sampler = At(animation.samplers, channel.sampler, "sampler");
        JointTrack& track = TrackOf(clip, JointIdOf(At(file.nodes, channel.target_node, "node").name));
        if (channel.target_path == "translation") {
            track.position = MakeKeys(file, sampler, ReadVec3s(file, sampler.output));
            for (Vec3& position : track.position.values) position = Mirrored(position);
        } else if (channel.target_path == "rotation") {
            std::vector<Quat> rotations;
            for (Vec4 xyzw : ReadVec4s(file, sampler.output)) rotations.push_back(ToRotation(xyzw));
            track.rotation = MakeKeys(file, sampler, std::move(rotations));
        } else if (channel.target_path == "scale") {
            track.scale = MakeKeys(file, sampler, ReadVec3s(file, sampler.output));
        }
        // The times are read from the file again because MakeKeys may have cut them to one. A
        // two-second clip in which nothing moves would otherwise get no length from its keys.
        // Channels with another target path count here as well.
        clip.duration = std::max(clip.duration, ReadNumbers(file, sampler.input, 1).back());
    }
    return clip;
}

}  // namespace engine::gltf
