/*
 * Scales the model holder to 1.5 and back to 1 after the delay, taking 0.15 s each way.
 */
#include "framework/pooling/stack_object.h"

REGISTER_TYPE(StackObject);

void StackObject::CollectAnimation(float delay) {
    constexpr float kSeconds = 0.15f;
    Sequence(*modelHolder)
        .Insert(delay, modelHolder->TweenScale(1.5f, kSeconds).SetEase(Ease::InQuart))
        .Append(modelHolder->TweenScale(1.f, kSeconds).SetEase(Ease::OutQuart));
}
