#pragma once

#include "framework/factories/factory.h"

namespace engine {
class UiRect;
}

namespace CurrencySystem {

class CurrencyUIIconFactory;

class CurrencyUIIconItemDataSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    /// The index of the currency.
    int poolIndex = 0;
    float initialScalePower = 1.35f;
    /// The share of the spread time that one half of the opening pulse takes.
    float seperationPowerPercent = 0.25f;
    float initialRotationRandomizerValue = 180;
    float targetReachedScalePower = 0.4f;
    float targetReachedScaleDuration = 0.3f;
};

/// One icon of a burst: spreads out from where it appears, then flies into its currency's counter.
class CurrencyUIIconItem : public FactorySystem::FactoryProduct {
public:
    Task InitializeItem(Vec3 spawnUIPosition, Handle<UiRect> targetPivot, Node* parent,
                        float seperationDuration, float seperationRange,
                        float movementDurationAfterSeperation);

    void OnSentPool(bool isInit) override;
    int GetPoolIndex() const override { return _itemData->poolIndex; }

    void ListFields(Fields& fields) override;

private:
    const CurrencyUIIconItemDataSO* _itemData = nullptr;
    CurrencyUIIconFactory* _currencyUIIconFactory = nullptr;
};

class CurrencyUIIconFactory : public FactorySystem::BaseLeveledFactory<CurrencyUIIconItem> {};

}  // namespace CurrencySystem
