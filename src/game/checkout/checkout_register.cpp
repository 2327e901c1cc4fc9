/*
 * Runs a sale as a chain of awaited animations: the product jumps onto the counter, the register's
 * box folds, a pooled package takes the box's place, and the package flies to the customer. Money,
 * the sold event and the till's animation come between packing and handing over. Apart from the
 * till, the steps are timed by one shared duration, so a sale takes about 2.64 times that value.
 * The register's marker and player flag matter only until a cashier is assigned.
 */
#include "game/checkout/checkout_register.h"

#include "engine/particles/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/motion/motion_extension.h"
#include "game/checkout/checkout.h"
#include "game/checkout/package.h"
#include "game/customers/customer_npc.h"
#include "game/customers/customer_state_manager.h"
#include "game/player/player_interactor.h"
#include "game/products/product.h"
#include "game/stacks/stack_area.h"
#include "game/utilities/gameplay_animation_so.h"

namespace ShopSystem {
namespace {

// Local to `packagePoint`, under which the product is hung before it jumps.
constexpr Vec3 kOnTheLid{0, 0.6f, 0};
constexpr Vec3 kPackedTurn{0, 45, 0};
constexpr float kBoxSinkDepth = 0.42f;
// Blend shapes 0 to 5 of the box's mesh are played, so the mesh needs at least six.
constexpr int kFlapCount = 6;
constexpr float kJumpHeight = 1;
/// The share of a jump in which the jumper has finished turning.
constexpr float kTurnShare = 0.96f;
/// The share of the package's jump after which the customer sets off.
constexpr float kHandOverShare = 0.64f;

}  // namespace

REGISTER_TYPE(CheckoutRegister);

void CheckoutRegister::ListFields(Fields& fields) {
    // The base class lists its own fields here; without this call they would be left out.
    MoneyGenerator::ListFields(fields);
    fields.Inject(_packageFactory);
    fields.Inject(sellAnimationDurationSo);
    fields("checkout", checkout);
    fields("packagePoint", packagePoint);
    fields("packageTransform", packageTransform);
    fields("packageSmr", packageSmr);
    fields("packageParticle", packageParticle);
    fields("interactSpriteRenderer", interactSpriteRenderer);
    fields("normalSprite", normalSprite);
    fields("greenSprite", greenSprite);
    fields("handleTransform", handleTransform);
    fields("drawerTransform", drawerTransform);
    fields("_handleEnd", _handleEnd);
    fields("_handleStart", _handleStart);
    fields("_drawerEnd", _drawerEnd);
    fields("_drawerStart", _drawerStart);
}

void CheckoutRegister::OnFirstFrame() {
    packageSmr->GetNode().SetActive(false);
}

float CheckoutRegister::SellDurationMp() const {
    return sellAnimationDurationSo->SellAnimationDurationMultiplier;
}

// From here on `SetPlayerPresent` ignores the player, so the marker on the floor is no longer
// needed.
void CheckoutRegister::AssignCashier(CashierNpc& cashier) {
    _cashierNpc = &cashier;
    interactSpriteRenderer->SetEnabled(false);
}

void CheckoutRegister::InteractionStart(InteractableSystem::IInteractor& interactor) {
    SetPlayerPresent(interactor, true);
}

void CheckoutRegister::InteractionEnd(InteractableSystem::IInteractor& interactor) {
    SetPlayerPresent(interactor, false);
}

// Interactors other than the player change nothing, so their leaving cannot clear the flag while
// the player stands here.
void CheckoutRegister::SetPlayerPresent(InteractableSystem::IInteractor& interactor, bool isPresent) {
    if (_cashierNpc || !interactor.As<Units::Players::PlayerInteractor>()) return;
    interactSpriteRenderer->SetSprite(isPresent ? greenSprite : normalSprite);
    _beingUsedByPLayer = isPresent;
}

Task CheckoutRegister::SellProduct(Product& product, Units::CustomerNpcs::CustomerNpc& npc) {
    co_await PutOnCounter(product);
    co_await FoldBox();
    // The package must be stored before `HandOver` below, which moves it through this pointer.
    npc.Package = &Pack(product);

    Extensions::CreateMoneyCollectables(*this, product, false);
    OnItemSold(product);
    // Not awaited: the till moves while the package is already on its way.
    PlayTill();

    co_await HandOver(npc.Package->GetNode(), npc.StackArea().GetNode());
    // The line moves up before the customer switches to leaving, and neither waits for the package
    // to land.
    checkout->UpdateQueue();
    npc.CustomerStateManager->SwitchState(npc.CustomerStateManager->LeaveState);
}

// Only the jump is returned for awaiting. The turn ends a little earlier, at 0.96 s of a 1 s jump,
// so the product is at rest when the box starts to fold.
Tween CheckoutRegister::PutOnCounter(Product& product) {
    Rehang(product, *packagePoint);
    product.GetNode().TweenLocalRotation(kPackedTurn, kTurnShare * SellDurationMp());
    return product.GetNode().TweenLocalJump(kOnTheLid, kJumpHeight, SellDurationMp());
}

// The flaps fold one after another while the box waits below the counter point for the first half
// and rises in the second. With a duration of 0.6 s each flap takes 0.1 s, and the rise runs from
// 0.3 s to 0.6 s.
Routine CheckoutRegister::FoldBox() {
    const float duration = SellDurationMp();
    packageTransform->SetPosition(packagePoint->Position() - kUp * kBoxSinkDepth);
    packageTransform->TweenPosition(packagePoint->Position(), duration / 2).SetDelay(duration / 2);

    // On one timeline, so that a low frame rate does not stretch each flap to whole frames.
    Sequence folding(*packageSmr);
    for (int flap = 0; flap < kFlapCount; ++flap)
        folding.Append(MotionExtension::DOBlendShape(*packageSmr, flap, 100, 0, duration / kFlapCount));

    packageSmr->GetNode().SetActive(true);
    co_await folding;
    packageSmr->GetNode().SetActive(false);
}

FactorySystem::Package& CheckoutRegister::Pack(Product& product) {
    // The product's pool index selects the package pool, so the two factories must number their
    // kinds alike.
    FactorySystem::Package& package = _packageFactory->GetProduct(product.GetPoolIndex());
    package.OnRelease(packagePoint->Position(), nullptr);
    package.GetNode().SetRotation(packagePoint->Rotation());
    // As a child of the package, the product travels with it to the customer.
    product.GetNode().SetParent(&package.GetNode());
    packageParticle->Play();
    return package;
}

// These times are fixed and do not scale with the sale. The handle turns from 0 to 0.3 s and
// returns from 0.4 to 1.1 s; the drawer opens from 0.6 to 0.9 s and closes from 1.0 to 1.3 s.
Task CheckoutRegister::PlayTill() {
    handleTransform->TweenLocalRotation(_handleEnd, 0.3f).SetEase(Ease::InQuad);
    co_await Seconds(0.4f);
    // The handle is still on its way back when the drawer opens.
    handleTransform->TweenLocalRotation(_handleStart, 0.7f).SetEase(Ease::InQuad);
    co_await Seconds(0.2f);
    drawerTransform->TweenLocalPosition(_drawerEnd, 0.3f).SetEase(Ease::OutBounce);
    co_await Seconds(0.4f);
    drawerTransform->TweenLocalPosition(_drawerStart, 0.3f).SetEase(Ease::InQuad);
}

// The package is hung on the hands first and moves in their local space, so it still lands in them
// when the customer walks off. With a duration of 1 s this returns after 0.64 s, while the jump
// goes on to its end.
Routine CheckoutRegister::HandOver(Node& package, Node& hands) {
    package.SetParent(&hands);
    package.TweenLocalRotation(kNoRotation, kTurnShare * SellDurationMp());
    package.TweenLocalJump(kZero, kJumpHeight, SellDurationMp()).SetEase(Ease::InOutQuad);
    co_await Seconds(kHandOverShare * SellDurationMp());
}

}  // namespace ShopSystem
