/*
 * Fills a bar with the number of unlocked areas divided by the number of registered ones. It
 * recounts on the first frame, after each unlock, and when an area that is already bought reports
 * itself during loading.
 */
#include "engine/ui/image.h"
#include "game/events/game_events.h"
#include "game/unlocking/purchasable_world_object.h"

namespace ProgressionSystem {

using UnlockableSystem::PurchasableController;
using UnlockableSystem::PurchasableWorldObject;

/// The bar that shows which share of the store's areas is bought.
class ProgressUiController : public Component {
public:
    void ListFields(Fields& fields) override {
        fields("fillImage", fillImage);
        fields.Inject(_purchasableController);
    }

    // Subscriptions last only while the bar is enabled; OnDisable removes both.
    void OnEnable() override {
        GameEvents::OnAnythingUnlocked.Add(this, &ProgressUiController::UpdateProgression);
        GameEvents::OnPurchasableInit.Add(this, &ProgressUiController::UpdateProgressionOnLoad);
    }

    /// Only now have all areas registered, whichever of them were created before the bar.
    void OnFirstFrame() override { UpdateProgression(); }

    void OnDisable() override {
        GameEvents::OnAnythingUnlocked.RemoveAll(this);
        GameEvents::OnPurchasableInit.RemoveAll(this);
    }

private:
    void UpdateProgressionOnLoad(bool isPurchased) {
        // An unbought area adds nothing to the count, and the first frame settles the total.
        if (isPurchased) UpdateProgression();
    }

    void UpdateProgression() {
        const auto bought = std::ranges::count_if(_purchasableController->Purchasables(),
                                                  &PurchasableWorldObject::IsUnlocked);
        // At least 1, so a store without areas shows 0 / 1 = 0 instead of dividing by zero. With 3
        // of 12 bought, the bar stands at 0.25.
        const int all = std::max(_purchasableController->PurchasableAmount(), 1);
        fillImage->SetFillAmount(static_cast<float>(bought) / static_cast<float>(all));
    }

    Image* fillImage = nullptr;
    PurchasableController* _purchasableController = nullptr;
};

REGISTER_TYPE(ProgressUiController);

}  // namespace ProgressionSystem
