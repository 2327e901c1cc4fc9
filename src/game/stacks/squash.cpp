#include "game/stacks/squash.h"

namespace ShopSystem {

void Squash::Play(Node& model) {
    if (_running.IsRunning()) return;
    // A punch returns to the scale that it finds, which is not the true one while a shelf is popping in.
    model.SetLocalScale(kOne);
    _running = model.PunchScale({0, -_depth, 0}, _duration).SetEase(Ease::Linear);
}

}  // namespace ShopSystem
