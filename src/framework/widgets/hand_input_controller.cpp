/*
 * Polls the pointer each frame and tweens the node's scale to match.
 */
#include "framework/widgets/hand_input_controller.h"

#include "engine/input/input.h"

namespace TW::Kessit {

REGISTER_TYPE(HandInputController);

void HandInputController::OnFrame() {
    if (Input::Current().PointerDown()) ScaleTo(0.75f);
    if (Input::Current().PointerUp()) ScaleTo(1);
}

void HandInputController::ScaleTo(float scale) {
    // Ends the previous tween first, so that a quick release does not leave two tweens setting one
    // scale.
    CompleteTweens(GetNode());
    GetNode().TweenScale(scale, 0.25f);
}

}  // namespace TW::Kessit
