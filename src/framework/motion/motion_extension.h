#pragma once

#include "framework/prelude.h"

namespace engine {
class CameraAim;
class CameraBody;
class Graphic;
class SkinnedMeshRenderer;
}  // namespace engine

/// Tweens whose target is the object that they change. Each sets out from the value at the moment of the
/// call.
namespace MotionExtension {

Tween DOBlendShape(SkinnedMeshRenderer& renderer, int index, float target, float duration);
/// Shows the weight `from` at once.
Tween DOBlendShape(SkinnedMeshRenderer& renderer, int index, float from, float target, float duration);
Tween DOAlpha(Graphic& graphic, float alpha, float duration);
Tween DOCameraOffSet(CameraBody& body, Vec3 endOffset, float duration);
Tween DOCameraAimOffSet(CameraAim& aim, Vec3 endOffset, float duration);

/// A jump that squashes to the height `bumpH` and stretches to `stretchH`, keeping its volume. Take-off and
/// landing add 1.2 s to the `duration` in the air.
Sequence DOFancyJump(Node& node, Vec3 endPosition, float jumpPower, float duration, float bumpH,
                     float stretchH);

}  // namespace MotionExtension
