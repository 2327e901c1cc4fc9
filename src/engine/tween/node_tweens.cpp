/*
 * Builds the tweens of a node's position, rotation and scale. The templates take the getter and
 * setter as arguments, so that world and local variants share one body. Their callbacks refer to
 * the node itself and must not run after it is gone.
 */
#include "engine/scene/node.h"

namespace engine {
namespace {

template <auto Get, auto Set, class T>
Tween TweenProperty(Node& node, T to, float duration) {
    return TweenValue(
        node, [&node] { return (node.*Get)(); }, [&node](T value) { (node.*Set)(value); }, to, duration);
}

template <auto Get, auto Set>
Tween TweenHeight(Node& node, float to, float duration) {
    // Reads the position anew at each step, so that whatever else moves the node in x and z
    // meanwhile is kept.
    const auto setHeight = [&node](float y) {
        const Vec3 position = (node.*Get)();
        (node.*Set)({position.x, y, position.z});
    };
    return TweenValue(
        node, [&node] { return (node.*Get)().y; }, setHeight, to, duration);
}

template <auto Get, auto Set>
Tween Jump(Node& node, Vec3 to, float height, float duration) {
    // `from` is only a placeholder until the first step, which reads where the node stands by
    // then. The added arc is 0 at both ends and peaks halfway: for a height of 2, t = 0.25 adds
    // 1.5 and t = 0.5 adds 2. At t = 1 the target is set as given, free of rounding.
    return StartTween(node, duration, [&node, to, height, from = to](float t, bool isFirst) mutable {
        if (isFirst) from = (node.*Get)();
        (node.*Set)(t == 1 ? to : Lerp(from, to, t) + kUp * (height * 4 * t * (1 - t)));
    });
}

}  // namespace

Tween Node::TweenPosition(Vec3 to, float duration) {
    return TweenProperty<&Node::Position, &Node::SetPosition>(*this, to, duration);
}

Tween Node::TweenLocalPosition(Vec3 to, float duration) {
    return TweenProperty<&Node::LocalPosition, &Node::SetLocalPosition>(*this, to, duration);
}

Tween Node::TweenY(float to, float duration) {
    return TweenHeight<&Node::Position, &Node::SetPosition>(*this, to, duration);
}

Tween Node::TweenLocalY(float to, float duration) {
    return TweenHeight<&Node::LocalPosition, &Node::SetLocalPosition>(*this, to, duration);
}

Tween Node::TweenJump(Vec3 to, float height, float duration) {
    return Jump<&Node::Position, &Node::SetPosition>(*this, to, height, duration);
}

Tween Node::TweenLocalJump(Vec3 to, float height, float duration) {
    return Jump<&Node::LocalPosition, &Node::SetLocalPosition>(*this, to, height, duration);
}

Tween Node::TweenRotation(Quat to, float duration) {
    return TweenProperty<&Node::Rotation, &Node::SetRotation>(*this, to, duration);
}

Tween Node::TweenLocalRotation(Quat to, float duration) {
    return TweenProperty<&Node::LocalRotation, &Node::SetLocalRotation>(*this, to, duration);
}

Tween Node::TweenScale(Vec3 to, float duration) {
    return TweenProperty<&Node::LocalScale, &Node::SetLocalScale>(*this, to, duration);
}

Tween Node::PunchScale(Vec3 punch, float duration, int vibrato, float elasticity) {
    // A whole number of half waves, so that the sine ends near 0; at least 1, as it is divided by
    // below. A vibrato of 10 over 0.5 s gives 4.
    const float swings = std::max(1.f, std::floor(static_cast<float>(vibrato) * duration) - 1);
    return StartTween(*this, duration, [=, this, rest = kOne](float t, bool isFirst) mutable {
        if (isFirst) rest = LocalScale();
        // The half waves shrink in equal steps: with 4 of them the factors are 1, 0.75, 0.5 and
        // 0.25, then 0 at t = 1, which restores the resting scale.
        const float swing = std::sin(kPi * swings * t) * (1 - std::floor(swings * t) / swings);
        // `elasticity` scales only the swings against the punch; 0 leaves them out.
        SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
    });
}

}  // namespace engine
