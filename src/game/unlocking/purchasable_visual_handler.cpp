/*
 * Shows the remaining price of the area above it in the hierarchy, as a text and a fill image.
 * Both are drawn from _currentRemainingCostForProgress, which a tween moves towards the saved
 * remainder whenever the area reports progress. OnCreate finds the area, OnEnable subscribes to
 * it, and the first frame takes over the price and remainder unless the area is already unlocked.
 */
#include "game/unlocking/purchasable_visual_handler.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/utilities/general_constants.h"
#include "framework/utilities/general_utilities.h"
#include "game/events/game_events.h"
#include "game/money/formatters.h"
#include "game/unlocking/purchasable_world_object.h"

namespace PurchaseSystem {

using GeneralConstants::Constants;

REGISTER_TYPE(PurchasableVisualHandler);

void PurchasableVisualHandler::UpdatePurchaseProgress(bool isCanCheckZeroCostChange) {
    // The old tween must stop first, and the new one starts from the number on display. If 100 is
    // counting down to 60 and a payment leaves 40 while 80 is shown, the count runs on from 80 to
    // 40.
    _dtProgress.Kill();
    const auto shown = [this] { return _currentRemainingCostForProgress; };
    const auto show = [this, isCanCheckZeroCostChange](int remaining) {
        _currentRemainingCostForProgress = remaining;
        UpdateProgressVisuals(isCanCheckZeroCostChange);
    };
    _dtProgress =
        TweenValue(*this, shown, show, _worldPurchasable->RemainingMoney(), 0.2f).SetEase(Ease::Linear);
}

void PurchasableVisualHandler::UpdateProgressVisuals(bool isCanCheckZeroCostChange) {
    UpdateMoneyCostText(isCanCheckZeroCostChange);
    _imgProgress->SetFillAmount(CalculateProgressPercent(_currentRemainingCostForProgress));
}

void PurchasableVisualHandler::UpdateMoneyCostText(bool isCanCheckZeroCostChange) {
    const int remaining = std::max(_currentRemainingCostForProgress, 0);
    // A price paid down to 0 shows a formatted zero; the word for free appears only if the caller
    // allows it.
    if (remaining == 0 && isCanCheckZeroCostChange)
        _txtMoneyAmount->SetText(Constants::FreeTextForZeroCost);
    else
        _txtMoneyAmount->SetText(CurrencySystem::CurrencyFormatter::Format(static_cast<float>(remaining)));
}

float PurchasableVisualHandler::CalculateProgressPercent(int remainingCostValue) const {
    // A saved remainder outlasts a price that has since dropped to nothing.
    if (IsFree()) return remainingCostValue > 0 ? 0 : 1;
    // The check for a free price has returned by now, so the initial cost is above 0 and the range
    // down to 0 is never empty.
    return GeneralUtilities::Utilities::GetPercentageValue(static_cast<float>(remainingCostValue),
                                                           static_cast<float>(_initialCostForProgress), 0);
}

void PurchasableVisualHandler::ListFields(Fields& fields) {
    fields("panelTransform", panelTransform);
    fields("_imgProgress", _imgProgress);
    fields("_txtMoneyAmount", _txtMoneyAmount);
}

void PurchasableVisualHandler::OnCreate() {
    _worldPurchasable = GetNode().GetInParents<UnlockableSystem::PurchasableWorldObject>();
    if (_worldPurchasable) return;
    // Disabled before the throw, because the enable step uses the area without a null check.
    SetEnabled(false);
    throw ContentError(GetNode().Path() + " is not below a PurchasableWorldObject");
}

void PurchasableVisualHandler::OnEnable() {
    _worldPurchasable->OnPurchasableProgressUpdated.Add(
        this, &PurchasableVisualHandler::OnPurchasableProgressUpdated);
    _worldPurchasable->OnPurchased.Add(this, &PurchasableVisualHandler::OnPurchased);
    _worldPurchasable->OnPurchasableInteractionFinished.Add(
        this, &PurchasableVisualHandler::OnPurchasableInteractionFinished);
    GameEvents::OnCurrencyUpdated.Add(this, &PurchasableVisualHandler::OnCurrencyUpdated);
}

void PurchasableVisualHandler::OnDisable() {
    _worldPurchasable->OnPurchasableProgressUpdated.RemoveAll(this);
    _worldPurchasable->OnPurchased.RemoveAll(this);
    _worldPurchasable->OnPurchasableInteractionFinished.RemoveAll(this);
    GameEvents::OnCurrencyUpdated.RemoveAll(this);
}

void PurchasableVisualHandler::CheckInitialOpenning() {
    if (!_worldPurchasable->IsUnlocked()) InitializeMoneyVisuals();
}

void PurchasableVisualHandler::InitializeMoneyVisuals() {
    // Set first, since IsFree and the fill calculation below both read it.
    _initialCostForProgress = _worldPurchasable->PriceData().MoneyAmount;
    _currentRemainingCostForProgress = _worldPurchasable->RemainingMoney();
    UpdateProgressVisuals(IsFree());
    // With nothing to pay, the image is hidden rather than shown full.
    if (_currentRemainingCostForProgress <= 0) _imgProgress->GetNode().SetActive(false);
}

void PurchasableVisualHandler::ScalePanel(float scale) {
    // Ends a scaling still under way, so quick entering and leaving doesn't set two tweens on the
    // panel.
    KillTweens(*panelTransform);
    panelTransform->TweenScale(scale, 0.32f);
}

void PurchasableVisualHandler::OnPurchased() {
    // False keeps the word for free off the panel at the moment of purchase, even for an area that
    // cost nothing.
    UpdatePurchaseProgress(false);
    TW::Kessit::Haptic::HapticManager::Haptic(Constants::PurchaseHapticType);
}

}  // namespace PurchaseSystem
