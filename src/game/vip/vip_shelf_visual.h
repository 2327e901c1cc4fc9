#pragma once

#include "framework/prelude.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine
namespace Units::VipCustomerNpcs {
class VipCustomerNpc;
}

namespace ShopSystem {

class Product;
class ProductFactory;
class VipShelf;
class VipShelfInteractable;
class VipShelfStackController;
class VipShelfTrashUi;

/// Plays the upgrade of a plant at a VIP shelf.
class VipShelfVisual : public Component {
public:
    using VipCustomerNpc = Units::VipCustomerNpcs::VipCustomerNpc;

    /// The whole upgrade. The customer, whose agent is off, hears of its end by
    /// `OnUsingVipShelfCompleteEvent`.
    Task InteractWithCustomer(VipCustomerNpc& npc);

    void PlayUpgradeAnimation(float duration);
    void EndUpgradeAnimation(float duration);
    /// Swaps the plant on the station for its upgraded form.
    void UpdateMesh();

    Product* UpgradedProduct() const { return _upgradedProduct; }
    VipShelfStackController& StackController() const;

    void ListFields(Fields& fields) override;

    ShopSystem::VipShelfTrashUi* VipShelfTrashUi = nullptr;

private:
    Routine StepUp(VipCustomerNpc& npc);
    Routine TakePlant(VipCustomerNpc& npc);
    bool IsSucculentVip() const;

    ProductFactory* _productFactory = nullptr;
    /// Where the customer stands, and which way it faces.
    Node* interactTransform = nullptr;
    VipShelf* vipShelf = nullptr;
    VipShelfInteractable* vipShelfInteractable = nullptr;
    /// The rig that comes up for the upgrade.
    Node* upgradeAnimationTransform = nullptr;
    ParticleSystem* upgradeAnimationPs = nullptr;
    /// The growing plant, by the plant's variant.
    std::vector<SkinnedMeshRenderer*> plantSmr;

    Product* _product = nullptr;
    Product* _upgradedProduct = nullptr;
};

}  // namespace ShopSystem
