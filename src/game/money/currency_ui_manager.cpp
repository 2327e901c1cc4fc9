/*
 * Animates currency totals: the number counts towards its new value, the docked icon punches, and
 * a burst of icons may fly in. An update without a source element counts at once and punches; one
 * with an element delays the count and starts SpawnIcons, which takes icons from the factory over
 * several frames. The per-currency lists are indexed by the enum's numeric value and must share
 * one order. Each Counter remembers the number on display and its running tweens, so that a new
 * update can take over from an unfinished one.
 */
#include "game/money/currency_ui_manager.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/utilities/utilities.h"
#include "game/events/game_events.h"
#include "game/money/currency_ui_icon_item.h"
#include "game/money/formatters.h"

namespace CurrencySystem {
namespace {

int IndexOf(CurrencyType type) {
    return static_cast<int>(type);
}

}  // namespace

REGISTER_TYPE(CurrencySystemDataSO);
REGISTER_TYPE(CurrencyUIManager);

void CurrencySystemDataSO::ListFields(Fields& fields) {
    fields("normalCurrencyUpdateDuration", normalCurrencyUpdateDuration);
    fields("dockedIconScalePower", dockedIconScalePower);
    fields("dockedIconScaleDuration", dockedIconScaleDuration);
    fields("iconsMinSeperationRange", iconsMinSeperationRange);
    fields("iconsMaxSeperationRange", iconsMaxSeperationRange);
    fields("iconsSeperationDurationMultiplier", iconsSeperationDurationMultiplier);
    fields("defaultIconSpawnCount", defaultIconSpawnCount);
    fields("animatedCurrencyUpdateDuration", animatedCurrencyUpdateDuration);
    fields("animatedCurrencyUpdateDelay", animatedCurrencyUpdateDelay);
    fields("iconsMovementDuration", iconsMovementDuration);
}

void CurrencyUIManager::SetCurrencyText(CurrencyType type, int value) {
    _txtCurrencyAmounts.at(IndexOf(type))->SetText(CurrencyFormatter::Format(static_cast<float>(value)));
    // Remembers the number on display, so that the next count starts from there, even when this
    // one is cut short.
    _counters.at(IndexOf(type)).shown = value;
}

void CurrencyUIManager::UpdateAllCurrencyVisuals(const std::vector<int>& values) {
    // The list needs at least as many amounts as there are texts; at() throws on a shorter one.
    for (std::size_t i = 0; i < _txtCurrencyAmounts.size(); ++i)
        SetCurrencyText(static_cast<CurrencyType>(i), values.at(i));
}

void CurrencyUIManager::UpdateCurrencyVisual(CurrencyType type, int amount) {
    CountTo(type, amount, _systemData->normalCurrencyUpdateDuration);
    Tween& punch = _counters[IndexOf(type)].punch;
    // A punch under way is left to finish, so rapid updates do not pile up scale changes; the
    // count above has been redirected all the same.
    if (punch.IsRunning()) return;
    punch = _currencyShakeTransforms[IndexOf(type)]
                ->PunchScale(Vec3(_systemData->dockedIconScalePower), _systemData->dockedIconScaleDuration)
                .SetEase(Ease::Linear);
}

void CurrencyUIManager::UpdateCurrencyVisual(CurrencyType type, int amount, float delay, float duration) {
    CountTo(type, amount, duration).SetDelay(delay);
    // Killed half way, a punch would leave the icon swollen.
    CompleteTweens(*_currencyShakeTransforms[IndexOf(type)]);
}

// Replaces any running count for this currency and carries on from the number on display. If a
// count to 100 has reached 40 when 120 arrives, the new one runs from 40 to 120.
Tween CurrencyUIManager::CountTo(CurrencyType type, int amount, float duration) {
    Counter& counter = _counters.at(IndexOf(type));
    // Two live counts would both write to the same text and make it flicker.
    counter.count.Kill();
    const auto show = [this, type](int value) { SetCurrencyText(type, value); };
    // The getter holds a reference into _counters, so that vector must not be resized while a
    // count runs.
    return counter.count = TweenValue(
                               *this, [&counter] { return counter.shown; }, show, amount, duration)
                               .SetEase(Ease::Linear);
}

void CurrencyUIManager::CreateCurrencyIcon(CurrencyType type, int count, const UiRect* iconSpawnTargetRect) {
    const Vec3 position =
        iconSpawnTargetRect ? iconSpawnTargetRect->GetNode().Position() : Vec3(_defaultIconSpawnPosition, 0);
    // The routine receives a position rather than the element, so the element may disappear while
    // icons are still being spawned.
    StartRoutine(SpawnIcons(type, count, position));
}

Routine CurrencyUIManager::SpawnIcons(CurrencyType type, int count, Vec3 position) {
    const CurrencySystemDataSO& data = *_systemData;
    // With the default data the spread lasts 0.65 * 0.5 = 0.325 seconds and the flight 0.65, so
    // the first icon lands at about 0.975, half way through a count that runs from 0.65 to 1.3.
    const float spreadTime = data.animatedCurrencyUpdateDelay * data.iconsSeperationDurationMultiplier;
    const float share = TWKessit::Utilities::Scripts::Utilities::GetPercentageValue(
        static_cast<float>(count), 0, static_cast<float>(data.defaultIconSpawnCount) * 1.5f);
    // The lower bound keeps a small burst from collapsing into one spot.
    const float range = std::max(share * data.iconsMaxSeperationRange, data.iconsMinSeperationRange);

    for (int i = 0; i < count; ++i) {
        // The animation is not awaited, so icons overlap, each starting a frame after the one
        // before; a burst of 10 is spread over 10 frames.
        _currencyUIIconFactory->GetProduct(IndexOf(type))
            .InitializeItem(position, _currencyIconTargetPivots.at(IndexOf(type)), _currencyIconHolder,
                            spreadTime, range, data.iconsMovementDuration);
        co_await NextFrame();
    }
}

void CurrencyUIManager::OnCurrencyUpdated(Payload payload) {
    const auto type = payload.Get<CurrencyType>(0);
    const int amount = payload.Get<int>(1);
    // Two values mean a plain update; a third, even a null element, asks for the burst, and null
    // then falls back to the default spawn point.
    if (payload.Size() < 3) return UpdateCurrencyVisual(type, amount);
    UpdateCurrencyVisual(type, amount, _systemData->animatedCurrencyUpdateDelay,
                         _systemData->animatedCurrencyUpdateDuration);
    CreateCurrencyIcon(type, _systemData->defaultIconSpawnCount, payload.Get<UiRect*>(2));
}

void CurrencyUIManager::ListFields(Fields& fields) {
    fields("_currencyShakeTransforms", _currencyShakeTransforms);
    fields("_txtCurrencyAmounts", _txtCurrencyAmounts);
    fields("_currencyIconTargetPivots", _currencyIconTargetPivots);
    fields("_currencyIconHolder", _currencyIconHolder);
    fields("_defaultIconSpawnPoint", _defaultIconSpawnPoint);
    fields.Inject(_currencyUIIconFactory);
    fields.Inject(_systemData);
}

void CurrencyUIManager::OnCreate() {
    // Sized before OnEnable subscribes, so a counter exists for each shake transform when the
    // first event arrives.
    _counters.resize(_currencyShakeTransforms.size());
}

void CurrencyUIManager::OnEnable() {
    GameEvents::OnCurrencyUpdated.Add(this, &CurrencyUIManager::OnCurrencyUpdated);
    GameEvents::OnAllCurrenciesUpdated.Add(this, &CurrencyUIManager::OnAllCurrenciesUpdated);
}

void CurrencyUIManager::OnFirstFrame() {
    // Read once: moving the spawn point later does not move the bursts, and its depth is dropped.
    _defaultIconSpawnPosition = _defaultIconSpawnPoint->Position();
}

void CurrencyUIManager::OnDisable() {
    GameEvents::OnCurrencyUpdated.RemoveAll(this);
    GameEvents::OnAllCurrenciesUpdated.RemoveAll(this);
}

}  // namespace CurrencySystem
