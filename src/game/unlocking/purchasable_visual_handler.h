#pragma once

#include "framework/events/payload.h"
#include "framework/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace UnlockableSystem {
class PurchasableWorldObject;
}

namespace PurchaseSystem {

/// The price panel of a marker: counts down what is left to pay, and fills up as it does.
///
/// Where an operation takes `isCanCheckZeroCostChange`, that lets a remainder of 0 read "FREE".
class PurchasableVisualHandler : public Component {
public:
    void TriggerEnterAnimation() { ScalePanel(1.12f); }
    void TriggerExitAnimation() { ScalePanel(1); }

    void UpdatePurchaseProgress(bool isCanCheckZeroCostChange);
    void UpdateProgressVisuals(bool isCanCheckZeroCostChange);
    void UpdateMoneyCostText(bool isCanCheckZeroCostChange);
    void UpdateMoneyCostVisuals(bool isCanCheckZeroCostChange) {
        UpdateMoneyCostText(isCanCheckZeroCostChange);
    }
    float CalculateProgressPercent(int remainingCostValue) const;

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { CheckInitialOpenning(); }
    void OnDisable() override;

private:
    bool IsFree() const { return _initialCostForProgress <= 0; }
    void CheckInitialOpenning();
    void InitializeMoneyVisuals();
    void ScalePanel(float scale);

    void OnPurchasableProgressUpdated() { UpdatePurchaseProgress(IsFree()); }
    void OnPurchasableInteractionFinished() { UpdatePurchaseProgress(IsFree()); }
    void OnCurrencyUpdated(Payload) { UpdateMoneyCostText(IsFree()); }
    void OnPurchased();

    Node* panelTransform = nullptr;
    Image* _imgProgress = nullptr;
    Text* _txtMoneyAmount = nullptr;

    UnlockableSystem::PurchasableWorldObject* _worldPurchasable = nullptr;
    Tween _dtProgress;
    int _initialCostForProgress = 0;
    /// Lags behind the saved remainder while it counts.
    int _currentRemainingCostForProgress = 0;
};

}  // namespace PurchaseSystem
