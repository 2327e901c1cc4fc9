/*
 * Measures the horizontal extent of a mesh by posing it and skinning its vertices here. Without a
 * skeleton the vertex positions are enough. Otherwise the vertices are sorted once into parts by
 * their strongest joint; then the rest pose and poses sampled from each gait go through one
 * lambda, which picks a distance for each part and keeps the largest.
 */
#include "engine/animation/reach.h"

#include <algorithm>
#include <vector>

#include "engine/animation/pose.h"

namespace engine {
namespace {

/// Poses of a clip looked at per second; the clips are keyed at 60, and a swing peaks over several keys.
constexpr float kPosesPerSecond = 30;

// Of equal weights the first wins.
int StrongestJoint(const VertexSkin& skin) {
    return skin.joints[std::ranges::max_element(&skin.weights[0], &skin.weights[0] + 4) - &skin.weights[0]];
}

float HorizontalDistance(Vec3 point) {
    return glm::length(Vec2(point.x, point.z));
}

}  // namespace

float MeasureReach(const Mesh& mesh, std::span<const ReachPart> parts,
                   std::span<const LinearMixer::Mix> gaits) {
    if (!mesh.skeleton) {
        float reach = 0;
        for (const Vertex& vertex : mesh.vertices)
            reach = std::max(reach, HorizontalDistance(vertex.position));
        return reach;
    }
    const Skeleton& skeleton = *mesh.skeleton;
    // The vertices of each part, by index.
    std::vector<std::vector<std::size_t>> members(parts.size());
    for (std::size_t i = 0; i < mesh.skin.size(); ++i) {
        const JointId joint = skeleton.joints[StrongestJoint(mesh.skin[i])].id;
        const auto part = std::ranges::find(parts, joint, &ReachPart::joint);
        // A vertex whose strongest joint has no part is left out, and if two parts name one joint,
        // the first gets its vertices.
        if (part != parts.end()) members[part - parts.begin()].push_back(i);
    }

    std::vector<Mat4> matrices(skeleton.joints.size());
    std::vector<float> distances;
    float reach = 0;
    const auto measure = [&](const Pose& pose) {
        pose.ComputeSkinMatrices(matrices);
        for (std::size_t part = 0; part < parts.size(); ++part) {
            // A part without vertices has no distance to select, and the clamp below would get an
            // upper bound under its lower one.
            if (members[part].empty()) continue;
            distances.clear();
            for (const std::size_t i : members[part]) {
                const VertexSkin& skin = mesh.skin[i];
                Vec4 posed{0.f};
                for (int k = 0; k < 4; ++k)
                    if (skin.weights[k] > 0)
                        posed +=
                            skin.weights[k] * (matrices[skin.joints[k]] * Vec4(mesh.vertices[i].position, 1));
                distances.push_back(HorizontalDistance(Vec3(posed)));
            }
            // The index of the farthest distance that counts: a share of 0.75 of 10 gives
            // ceil(7.5) - 1 = 7, the eighth nearest, and the two beyond it are ignored. The clamp
            // makes a share of 0 pick the nearest.
            const auto last = static_cast<std::ptrdiff_t>(
                std::ceil(parts[part].share * static_cast<float>(distances.size())) - 1);
            const auto counted =
                distances.begin() + std::clamp<std::ptrdiff_t>(last, 0, distances.size() - 1);
            // Puts at `counted` the value that a full sort would; the order of the others does not
            // matter, as the list is refilled for the next part.
            std::ranges::nth_element(distances, counted);
            reach = std::max(reach, *counted);
        }
    };
    measure(Pose(skeleton));
    for (const LinearMixer::Mix& gait : gaits) {
        const float longest = std::max(gait.lower->duration, gait.upper->duration);
        // At least one pose, so that clips of no length do not make the phase 0 / 0.
        const int count = std::max(1, static_cast<int>(std::ceil(longest * kPosesPerSecond)));
        for (int i = 0; i < count; ++i) {
            // Both clips are sampled at the same phase whatever their lengths: with 1 s and 0.8 s
            // there are 30 poses, and number 15 takes them at 0.5 s and 0.4 s. Phase 1 is not
            // reached.
            const float phase = static_cast<float>(i) / static_cast<float>(count);
            Pose pose(skeleton);
            pose.Add(*gait.lower, gait.lower->duration * phase, 1 - gait.upperWeight);
            pose.Add(*gait.upper, gait.upper->duration * phase, gait.upperWeight);
            measure(pose);
        }
    }
    return reach;
}

}  // namespace engine
