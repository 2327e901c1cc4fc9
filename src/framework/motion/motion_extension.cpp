/*
 * Builds tweens that read a start value from an object and write each new value back through a
 * setter, and a jump put together from timed scale, rotation and movement tweens. The setters hold
 * a reference to the object, so it must still exist whenever one of them runs.
 */
#include "framework/motion/motion_extension.h"

#include "engine/camera/camera_stages.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace MotionExtension {
namespace {

template <class T, class Setter>
Tween TweenBetween(const Object& target, T from, T to, float duration, Setter set) {
    // Returning the captured copy keeps changes made before the tween begins from shifting its
    // start.
    const auto start = [from] { return from; };
    return TweenValue(target, start, set, to, duration);
}

Vec3 ScaleOfUnitVolume(float height) {
    // Width * height * width stays 1: a height of 0.64 gives a width of 1.25, and 1.25 * 0.64 *
    // 1.25 = 1. The height must be above zero.
    const float width = std::sqrt(1 / height);
    return {width, height, width};
}

}  // namespace

Tween DOBlendShape(SkinnedMeshRenderer& renderer, int index, float target, float duration) {
    return TweenBetween(renderer, renderer.BlendShapeWeight(index), target, duration,
                        [&renderer, index](float weight) { renderer.SetBlendShapeWeight(index, weight); });
}

Tween DOBlendShape(SkinnedMeshRenderer& renderer, int index, float from, float target, float duration) {
    // The other overload reads the current weight as its start, so `from` has to be set first.
    renderer.SetBlendShapeWeight(index, from);
    return DOBlendShape(renderer, index, target, duration);
}

Tween DOAlpha(Graphic& graphic, float alpha, float duration) {
    return TweenBetween(graphic, graphic.Alpha(), alpha, duration,
                        [&graphic](float value) { graphic.SetAlpha(value); });
}

Tween DOCameraOffSet(CameraBody& body, Vec3 endOffset, float duration) {
    return TweenBetween(body, body.FollowOffset(), endOffset, duration,
                        [&body](Vec3 offset) { body.SetFollowOffset(offset); });
}

Tween DOCameraAimOffSet(CameraAim& aim, Vec3 endOffset, float duration) {
    return TweenBetween(aim, aim.TrackedOffset(), endOffset, duration,
                        [&aim](Vec3 offset) { aim.SetTrackedOffset(offset); });
}

Sequence DOFancyJump(Node& node, Vec3 endPosition, float jumpPower, float duration, float bumpH,
                     float stretchH) {
    constexpr float kBeat = 0.3f;
    constexpr float kTakeOff = 2 * kBeat;
    constexpr float kLeanDegrees = 15;
    const float landing = kTakeOff + duration;

    const Vec3 rest = node.LocalScale();
    const Vec3 squashed = ScaleOfUnitVolume(bumpH);
    const Vec3 stretched = ScaleOfUnitVolume(stretchH);
    // The axis is at right angles to both the node's up and the jump's direction: up (0, 1, 0) and
    // a jump along (0, 0, 1) give (1, 0, 0), and so a lean of (15, 0, 0). It shrinks as the path
    // nears the up axis, and a jump straight up has no lean.
    const Vec3 lean = kLeanDegrees * glm::cross(node.Up(), Normalized(endPosition - node.Position()));
    const auto scaleTo = [&node](Vec3 scale) { return node.TweenScale(scale, kBeat).SetEase(Ease::Linear); };

    // With a `duration` of 1 s, the squash runs from 0 to 0.3, the stretch and lean to 0.6, the
    // flight to 1.6, the landing squash to 1.9 and the return to rest to 2.2. The landing turns
    // back to the local rotation read here, while the sequence is built, not to the one held on
    // touching down.
    Sequence jump(node);
    jump.Insert(0, scaleTo(squashed))
        .Insert(kBeat, scaleTo(stretched))
        .Insert(kBeat, node.TweenRotation(lean, kBeat).SetEase(Ease::InCubic))
        .Insert(kTakeOff, node.TweenJump(endPosition, jumpPower, duration).SetEase(Ease::Linear))
        .Insert(kTakeOff + duration / 4, scaleTo(rest))
        .Insert(kTakeOff + duration / 4, node.TweenRotation(-lean, duration / 2).SetEase(Ease::Linear))
        .Insert(kTakeOff + duration / 2, scaleTo(stretched))
        .Insert(landing, scaleTo(squashed))
        .Insert(landing, node.TweenLocalRotation(node.LocalRotation(), kBeat).SetEase(Ease::OutCubic))
        .Append(scaleTo(rest));
    return jump;
}

}  // namespace MotionExtension
