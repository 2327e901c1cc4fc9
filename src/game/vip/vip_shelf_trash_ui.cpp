#include "game/vip/vip_shelf_trash_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/utilities/look_at_camera.h"

namespace ShopSystem {
namespace {

constexpr float kRestScale = 0.01f;
constexpr float kPulseScale = 0.0128f;
constexpr float kFillDuration = 1.4f;

}  // namespace

REGISTER_TYPE(VipShelfTrashUi);

void VipShelfTrashUi::ListFields(Fields& fields) {
    fields("trashCanvas", trashCanvas);
    fields("fillImage", fillImage);
    fields("lookAtCamera", lookAtCamera);
}

bool VipShelfTrashUi::IsShown() const {
    return trashCanvas->IsEnabled();
}

void VipShelfTrashUi::SetTrashUi(bool value) {
    trashCanvas->SetEnabled(value);
    lookAtCamera->SetEnabled(value);
    Rewind();
}

Task VipShelfTrashUi::TrashFill(std::stop_token token) {
    // A filling that was cancelled in this same frame has not yet noticed.
    Empty();
    // The ring settles from wherever its pulse has brought it.
    Node& ring = trashCanvas->GetNode();
    KillTweens(ring);
    ring.TweenScale(kRestScale, 0.4f);
    const Tween filling = fillImage->TweenFill(1, kFillDuration).SetEase(Ease::Linear);
    // Not within the co_await: GCC 12 destroys what a lambda captures there twice.
    filling.OnUpdate([this, token] { CheckCancel(token); });
    co_await filling;
}

void VipShelfTrashUi::CheckCancel(const std::stop_token& token) {
    if (token.stop_requested()) Rewind();
}

void VipShelfTrashUi::Empty() {
    KillTweens(*fillImage);
    fillImage->SetFillAmount(0);
}

void VipShelfTrashUi::Rewind() {
    Empty();
    Node& ring = trashCanvas->GetNode();
    KillTweens(ring);
    ring.SetLocalScale(Vec3(kRestScale));
    if (IsShown()) ring.TweenScale(kPulseScale, 1).SetEase(Ease::InOutQuad).SetYoyoLoops(Tween::kForever);
}

}  // namespace ShopSystem
