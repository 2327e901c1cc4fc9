#pragma once

#include "game/interaction/interactor.h"
#include "game/money/money_generator.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
class SpriteRenderer;
struct Sprite;
}  // namespace engine
namespace FactorySystem {
class Package;
class PackageFactory;
}  // namespace FactorySystem
namespace Units::CustomerNpcs {
class CustomerNpc;
}
namespace Utilities {
class GameplayAnimationSo;
}

namespace ShopSystem {

class CashierNpc;
class Checkout;

/// The till of a checkout. It works while it has a cashier or the player stands at it.
class CheckoutRegister : public MoneyGenerator, public InteractableSystem::IInteractable {
public:
    /// Packs the plant, takes the money, hands the package over and sends the customer home. Once begun it
    /// runs to its end, whoever walks away.
    Task SellProduct(Product& product, Units::CustomerNpcs::CustomerNpc& npc);
    void AssignCashier(CashierNpc& cashier);

    bool HasCashier() const { return _cashierNpc != nullptr; }
    bool IsWorking() const { return HasCashier() || _beingUsedByPLayer; }
    /// The length of each of the sale's steps, in seconds.
    float SellDurationMp() const;

    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void ListFields(Fields& fields) override;
    void OnFirstFrame() override;

    Event<Product&> OnItemSold;

private:
    Tween PutOnCounter(Product& product);
    Routine FoldBox();
    FactorySystem::Package& Pack(Product& product);
    Task PlayTill();
    Routine HandOver(Node& package, Node& hands);
    void SetPlayerPresent(InteractableSystem::IInteractor& interactor, bool isPresent);

    FactorySystem::PackageFactory* _packageFactory = nullptr;
    const ::Utilities::GameplayAnimationSo* sellAnimationDurationSo = nullptr;

    Checkout* checkout = nullptr;
    Node* packagePoint = nullptr;
    /// The register's own box, which folds shut and is then swapped for a package.
    Node* packageTransform = nullptr;
    SkinnedMeshRenderer* packageSmr = nullptr;
    ParticleSystem* packageParticle = nullptr;
    SpriteRenderer* interactSpriteRenderer = nullptr;
    const Sprite* normalSprite = nullptr;
    const Sprite* greenSprite = nullptr;
    Node* handleTransform = nullptr;
    Node* drawerTransform = nullptr;
    Vec3 _handleEnd{-128.5f, 0, 0};
    Vec3 _handleStart{-90, 0, 0};
    Vec3 _drawerEnd{0, 0, -0.35f};
    Vec3 _drawerStart = kZero;

    CashierNpc* _cashierNpc = nullptr;
    bool _beingUsedByPLayer = false;
};

}  // namespace ShopSystem
