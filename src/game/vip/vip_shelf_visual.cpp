#include "game/vip/vip_shelf_visual.h"

#include "engine/particles/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/motion/motion_extension.h"
#include "game/products/product.h"
#include "game/vip/vip_shelf.h"
#include "game/vip/vip_shelf_interactable.h"
#include "game/vip/vip_shelf_stack_controller.h"
#include "game/vip/vip_shelf_trash_ui.h"
#include "game/vip_customers/vip_customer_animations.h"
#include "game/vip_customers/vip_customer_npc.h"
#include "game/walking/arrival.h"

namespace ShopSystem {
namespace {

constexpr float kGrowDuration = 5.2f;
constexpr int kGrowShape = 0;
/// The share of the growing time that the rig takes to come or go.
constexpr float kRigShare = 0.4f;
constexpr float kSunkenRigHeight = -1.5f;
constexpr float kTurnDuration = 0.25f;
constexpr float kStepDuration = 1.2f;
/// Over a way much shorter than a step, or none, and on to its place beside whoever stands on the spot.
constexpr float kSlowestPace = 0.8f;

}  // namespace

REGISTER_TYPE(VipShelfVisual);

void VipShelfVisual::ListFields(Fields& fields) {
    fields.Inject(_productFactory);
    fields("VipShelfTrashUi", VipShelfTrashUi);
    fields("interactTransform", interactTransform);
    fields("vipShelf", vipShelf);
    fields("vipShelfInteractable", vipShelfInteractable);
    fields("upgradeAnimationTransform", upgradeAnimationTransform);
    fields("upgradeAnimationPs", upgradeAnimationPs);
    fields.Required("plantSmr", plantSmr);
}

VipShelfStackController& VipShelfVisual::StackController() const {
    return vipShelfInteractable->ShelfStackController();
}

bool VipShelfVisual::IsSucculentVip() const {
    return vipShelf->StackType == StackType::Succulent;
}

Task VipShelfVisual::InteractWithCustomer(VipCustomerNpc& npc) {
    _product = &dynamic_cast<Product&>(*npc.StackArea().Stackables().at(0));
    co_await StepUp(npc);
    // The line moves up once its head has left it for the station: the front of the line is the only way
    // there, and one who stepped onto it sooner would stand in that way.
    vipShelf->GetNextCustomer();
    co_await TakePlant(npc);

    npc.Animations->PlayIdleAnimation();
    PlayUpgradeAnimation(kGrowDuration);
    co_await Seconds(kGrowDuration);
    UpdateMesh();
    co_await Seconds(0.25f);

    npc.StackArea().AddItem(*_upgradedProduct, false);
    npc.Animations->PlayHoldingIdle();
    EndUpgradeAnimation(kGrowDuration);
    vipShelf->GenerateMoney(*_product);
    co_await Seconds(1);

    vipShelf->GenerateGarbage(npc, StackController());
    co_await Seconds(1);
    npc.OnUsingVipShelfCompleteEvent();
    vipShelf->HasCustomer = false;
}

Routine VipShelfVisual::StepUp(VipCustomerNpc& npc) {
    // Walked rather than slid, so that it keeps out of the one before, who may still be on the way out, and
    // of anybody passing; at the pace that takes the step's time over the way there, at which it takes as
    // long as ever when nobody is in the way.
    NavAgent& agent = *npc.Agent;
    const float speed = agent.Speed();
    const Vec3 spot = interactTransform->Position();
    const float way = NavSystem::FindPath(npc.GetNode().Position(), spot).Length();
    agent.SetSpeed(std::max(way / kStepDuration, kSlowestPace));
    agent.SetEnabled(true);
    agent.SetDestination(spot);
    const double start = Time::Now();
    double lookedSince = start + kStepDuration;
    while (!Extensions::HasReachedToTarget(agent) || Time::Now() + Time::kTolerance < start + kStepDuration) {
        npc.Animations->SetLocomotionParameter(Units::PaceOf(agent));
        // Whoever stands on the spot keeps it; it stops beside them instead. One who has yet to get off it is
        // left a place beside the spot, looked for again now and then, as they may step onto that place too.
        Extensions::TakePlaceBesideWhoeverStandsThere(agent);
        if (agent.KeptOffFor() == 0 && Time::Now() + Time::kTolerance >= lookedSince + Arrival::kPatience) {
            const Vec3 place = SystemOf<NavSystem>().FindClearSpot(spot, agent.Radius(), nullptr, &agent);
            if (place != agent.Destination()) agent.SetDestination(place);
            lookedSince = Time::Now();
        }
        co_await NextFrame();
    }
    agent.SetEnabled(false);
    agent.SetSpeed(speed);

    npc.Animations->PlayHoldingIdle();
    co_await npc.GetNode().TweenRotation(interactTransform->Rotation(), kTurnDuration).SetEase(Ease::Linear);
}

Routine VipShelfVisual::TakePlant(VipCustomerNpc& npc) {
    npc.EnableInteractions();
    co_await Seconds(0.25f);
    npc.DisableInteractions();
    // The upgrade goes ahead in any case, so a plant that has missed its moment follows now.
    npc.StackArea().TransferItem(StackType::Any, StackController().StackArea(), false);
}

void VipShelfVisual::PlayUpgradeAnimation(float duration) {
    SkinnedMeshRenderer& growing = *plantSmr.at(_product->AltIdx);
    growing.GetNode().SetActive(true);
    MotionExtension::DOBlendShape(growing, kGrowShape, 0, 100, duration).SetEase(Ease::OutBack);
    upgradeAnimationPs->Play();

    if (IsSucculentVip()) {
        upgradeAnimationTransform->TweenY(0, kRigShare * duration);
        upgradeAnimationTransform->TweenRotation(kNoRotation, kRigShare * duration);
    } else {
        upgradeAnimationTransform->TweenScale(1, kRigShare * duration);
    }
}

void VipShelfVisual::EndUpgradeAnimation(float duration) {
    upgradeAnimationPs->Stop();
    if (IsSucculentVip())
        upgradeAnimationTransform->TweenY(kSunkenRigHeight, kRigShare * duration);
    else
        upgradeAnimationTransform->TweenScale(0, kRigShare * duration);
}

void VipShelfVisual::UpdateMesh() {
    SkinnedMeshRenderer& growing = *plantSmr.at(_product->AltIdx);
    KillTweens(growing);
    growing.GetNode().SetActive(false);
    growing.SetBlendShapeWeight(kGrowShape, 0);

    _product->BoundStackArea()->RemoveStackable(*_product, true);
    _productFactory->AddToPool(*_product);

    _upgradedProduct = &_productFactory->GetUpgradedProduct(_product->GetPoolIndex(), _product->AltIdx);
    _upgradedProduct->OnRelease(StackController().StackArea().GetNode().Position(), nullptr);
}

}  // namespace ShopSystem
