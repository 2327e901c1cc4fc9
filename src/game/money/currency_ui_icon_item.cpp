/*
 * Animates one pooled icon from its spawn point to a counter and returns it to its factory.
 * InitializeItem is a coroutine that awaits the spread, then the flight, then a closing punch,
 * while the opening pulse and the rotation run alongside without being awaited. Tuning values come
 * from the shared data asset.
 */
#include "game/money/currency_ui_icon_item.h"

#include "engine/ui/ui_rect.h"

namespace CurrencySystem {

REGISTER_TYPE(CurrencyUIIconItemDataSO);
REGISTER_TYPE(CurrencyUIIconItem);
REGISTER_TYPE(CurrencyUIIconFactory);

void CurrencyUIIconItemDataSO::ListFields(Fields& fields) {
    fields("poolIndex", poolIndex);
    fields("initialScalePower", initialScalePower);
    fields("seperationPowerPercent", seperationPowerPercent);
    fields("initialRotationRandomizerValue", initialRotationRandomizerValue);
    fields("targetReachedScalePower", targetReachedScalePower);
    fields("targetReachedScaleDuration", targetReachedScaleDuration);
}

Task CurrencyUIIconItem::InitializeItem(Vec3 spawnUIPosition, Handle<UiRect> targetPivot, Node* parent,
                                        float seperationDuration, float seperationRange,
                                        float movementDurationAfterSeperation) {
    const CurrencyUIIconItemDataSO& data = *_itemData;
    Node& icon = GetNode();
    OnRelease(spawnUIPosition, parent);
    icon.SetLocalScale(kOne);
    icon.SetLocalEuler({0, 0, Random::Range(0.f, data.initialRotationRandomizerValue)});

    // Two yoyo loops grow the icon and shrink it back. At a share of 0.25 and a spread of 0.325
    // seconds, each half takes about 0.08, so the pulse ends before the flight begins.
    icon.TweenScale(data.initialScalePower, data.seperationPowerPercent * seperationDuration).SetYoyoLoops(2);
    const Vec2 spread = Vec2(spawnUIPosition) + Random::InsideUnitCircle() * seperationRange;
    co_await icon.TweenPosition(Vec3(spread, 0), seperationDuration);

    // Checked after the wait, since the target may be gone by then. Without one, the flight and
    // punch are skipped and the icon goes straight back to the pool.
    if (targetPivot) {
        icon.TweenLocalRotation(kNoRotation, movementDurationAfterSeperation).SetEase(Ease::InBack);
        co_await icon.TweenPosition(targetPivot->GetNode().Position(), movementDurationAfterSeperation)
            .SetEase(Ease::InBack);
        co_await icon.PunchScale(Vec3(data.targetReachedScalePower), data.targetReachedScaleDuration)
            .SetEase(Ease::Linear);
    }
    _currencyUIIconFactory->AddToPool(*this);
}

void CurrencyUIIconItem::OnSentPool(bool isInit) {
    FactoryProduct::OnSentPool(isInit);
    // Clears whatever scale the pulse or punch left, so the next use starts at normal size.
    GetNode().SetLocalScale(kOne);
}

void CurrencyUIIconItem::ListFields(Fields& fields) {
    fields("_itemData", _itemData);
    fields.Inject(_currencyUIIconFactory);
}

}  // namespace CurrencySystem
