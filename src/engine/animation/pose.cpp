/*
 * Samples clips joint by joint, blends them into a running weighted mean and turns that mean into
 * skinning matrices. Each added clip is mixed in by its share of the weight gathered so far, so
 * the mean is complete after every call and needs no final division. The matrices are then built
 * in two passes, first down the joint hierarchy and then onto the inverse bind matrices.
 */
#include "engine/animation/pose.h"

#include <algorithm>

namespace engine {
namespace {

Vec3 Mix(Vec3 from, Vec3 to, float t) {
    return Lerp(from, to, t);
}

Quat Mix(Quat from, Quat to, float t) {
    // q and -q are the same rotation; the nearer of the two goes the short way round.
    return glm::normalize(from * (1.f - t) + to * (glm::dot(from, to) < 0.f ? -t : t));
}

template <class T>
T Sample(const Keys<T>& keys, float time, const T& rest) {
    if (keys.times.empty()) return rest;
    // The first key later than `time`: with keys at 0, 1 and 2 and a time of 1, `next` is 2 and
    // `last` is 1, so the mix starts exactly on the middle key. Times outside the keys hold the
    // end values.
    const size_t next = std::ranges::upper_bound(keys.times, time) - keys.times.begin();
    if (next == 0) return keys.values.front();
    const size_t last = next - 1;
    if (next == keys.times.size() || keys.stepped) return keys.values[last];
    return Mix(keys.values[last], keys.values[next],
               (time - keys.times[last]) / (keys.times[next] - keys.times[last]));
}

JointPose Sample(const Clip& clip, const Joint& joint, float time) {
    const auto track = std::ranges::find(clip.tracks, joint.id, &JointTrack::joint);
    if (track == clip.tracks.end()) return joint.rest;
    return {Sample(track->position, time, joint.rest.position),
            Sample(track->rotation, time, joint.rest.rotation), Sample(track->scale, time, joint.rest.scale)};
}

}  // namespace

Pose::Pose(const Skeleton& skeleton) : _skeleton(skeleton) {
    std::ranges::transform(skeleton.joints, _joints.begin(), &Joint::rest);
}

void Pose::Add(const Clip& clip, float time, float weight) {
    // Also keeps the division below from being 0 / 0 while no weight has been added.
    if (weight <= 0.f) return;
    _weight += weight;
    // Weights 1, 1 and 2 give shares 1, 1/2 and 1/2, which leaves the clips 1/4, 1/4 and 1/2 of a
    // mean position. The first share is 1, so the rest pose drops out.
    const float share = weight / _weight;
    for (size_t i = 0; i < _skeleton.joints.size(); ++i) {
        const JointPose sampled = Sample(clip, _skeleton.joints[i], time);
        JointPose& mean = _joints[i];
        mean = {Mix(mean.position, sampled.position, share), Mix(mean.rotation, sampled.rotation, share),
                Mix(mean.scale, sampled.scale, share)};
    }
}

void Pose::ComputeSkinMatrices(std::span<Mat4> matrices) const {
    const auto& joints = _skeleton.joints;
    for (size_t i = 0; i < joints.size(); ++i) {
        const Mat4 local = ComposeMatrix(_joints[i].position, _joints[i].rotation, _joints[i].scale);
        // Reads the parent's matrix from this same pass, so a parent must stand before its
        // children in the skeleton.
        matrices[i] = joints[i].parent < 0 ? local : matrices[joints[i].parent] * local;
    }
    // A pass of its own, because children need their parent's matrix without the inverse bind in
    // it.
    for (size_t i = 0; i < joints.size(); ++i) matrices[i] *= joints[i].inverseBind;
}

}  // namespace engine
