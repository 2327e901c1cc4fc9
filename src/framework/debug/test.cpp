/*
 * Reads the target's rotation anew in each frame, so `target` must be set.
 */
#include "framework/debug/test.h"

REGISTER_TYPE(Test);

void Test::ListFields(Fields& fields) {
    fields("target", target);
    fields("t", t);
}

void Test::OnFrame() {
    GetNode().SetRotation(RotateTowards(GetNode().Rotation(), target->Rotation(), t));
}
