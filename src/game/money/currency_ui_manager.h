#pragma once

#include "framework/events/payload.h"
#include "game/money/currency.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace CurrencySystem {

class CurrencyUIIconFactory;

class CurrencySystemDataSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    float normalCurrencyUpdateDuration = 0.2f;
    float dockedIconScalePower = 0.4f;
    float dockedIconScaleDuration = 0.15f;

    float iconsMinSeperationRange = 150;
    float iconsMaxSeperationRange = 300;
    float iconsSeperationDurationMultiplier = 0.5f;
    int defaultIconSpawnCount = 10;
    float animatedCurrencyUpdateDuration = 0.65f;
    float animatedCurrencyUpdateDelay = 0.65f;
    float iconsMovementDuration = 0.65f;
};

/// A livelier display than the store's money counter: amounts count up, and icons fly in from where a change
/// came about. It reads `OnCurrencyUpdated` as (CurrencyType, int amount, [UiRect*]), which is not how the
/// `CurrencyManager` raises it, so the two cannot share a scene.
class CurrencyUIManager : public Component {
public:
    void SetCurrencyText(CurrencyType type, int value);
    void UpdateAllCurrencyVisuals(const std::vector<int>& values);
    /// Counts up at once, and punches the currency's icon.
    void UpdateCurrencyVisual(CurrencyType type, int amount);
    void UpdateCurrencyVisual(CurrencyType type, int amount, float delay, float duration);
    /// Without an element, the icons come from the default spawn point.
    void CreateCurrencyIcon(CurrencyType type, int count, const UiRect* iconSpawnTargetRect);

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    struct Counter {
        int shown = 0;
        Tween count;
        Tween punch;
    };

    void OnCurrencyUpdated(Payload payload);
    void OnAllCurrenciesUpdated(Payload) {}
    Tween CountTo(CurrencyType type, int amount, float duration);
    Routine SpawnIcons(CurrencyType type, int count, Vec3 position);

    // By currency.
    std::vector<Node*> _currencyShakeTransforms;
    std::vector<Text*> _txtCurrencyAmounts;
    std::vector<UiRect*> _currencyIconTargetPivots;
    std::vector<Counter> _counters;

    Node* _currencyIconHolder = nullptr;
    Node* _defaultIconSpawnPoint = nullptr;
    Vec2 _defaultIconSpawnPosition{0};
    CurrencyUIIconFactory* _currencyUIIconFactory = nullptr;
    const CurrencySystemDataSO* _systemData = nullptr;
};

}  // namespace CurrencySystem
