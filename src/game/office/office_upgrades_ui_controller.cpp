/*
 * Runs a sliding panel of upgrade rows: it shows each track's offer, sells upgrades and animates
 * the body and the rows. A click on a row leads to `Buy`, which checks the offer, has the subclass
 * raise the level and then takes the money. Currency events only refresh which buttons can be
 * pressed. The first frame must come before any opening, since it records the open positions from
 * which both animations measure.
 */
#include "game/office/office_upgrades_ui_controller.h"

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/events/game_events.h"
#include "game/money/currency_manager.h"
#include "game/money/formatters.h"
#include "game/office/upgrade_ui.h"

namespace ShopSystem::Office {
namespace {

using AudioSystem::CustomAudioType;

constexpr float kBodySlideTime = 0.48f;
constexpr float kRowOpenTime = 0.24f;
constexpr float kRowCloseTime = 0.32f;

std::string RewardText(float reward) {
    std::string text = fmt::format("{}", reward);
    // fmt writes a point whatever the locale, so 2.5 becomes 2,5 on a device whose separator is a
    // comma.
    std::ranges::replace(text, '.', Service<Device>().Info().decimalSeparator);
    return text;
}

}  // namespace

bool OfficeUpgradesUiController::IsOpen() const {
    return upgradeCanvas->IsEnabled();
}

void OfficeUpgradesUiController::OpenUpgradesUI() {
    // Asked before the canvas goes on, so that opening an open panel does not add the joystick
    // listener twice.
    if (!IsOpen())
        GameInputEvents::OnJoystickInputStarted.Add(this, &OfficeUpgradesUiController::CloseUpgradesUI);
    upgradeCanvas->SetEnabled(true);
    _animation.Stop();
    _animation = StartRoutine(OpenAnimation());
}

void OfficeUpgradesUiController::CloseUpgradesUI() {
    _animation.Stop();
    _animation = StartRoutine(CloseAnimation());
    Invoke(GameEvents::OnPlayAudio, CustomAudioType::Click);
    GameInputEvents::OnJoystickInputStarted.RemoveAll(this);
    upgradeCanvas->SetEnabled(false);
}

void OfficeUpgradesUiController::ListFields(Fields& fields) {
    fields("upgradeCanvas", upgradeCanvas);
    fields("panelTransform", panelTransform);
    fields("upgradePanels", upgradePanels);
    fields("closeButton", closeButton);
    fields.Inject(_currencyManager);
}

void OfficeUpgradesUiController::OnCreate() {
    for (std::size_t track = 0; track < _rows.size(); ++track)
        _rows[track]->AddOnClickAction([this, track] { Buy(track); });
    closeButton->OnClick.Add(this, &OfficeUpgradesUiController::CloseUpgradesUI);
}

void OfficeUpgradesUiController::OnEnable() {
    GameEvents::OnCurrencyUpdated.Add(this, &OfficeUpgradesUiController::SetButtonClickables);
}

void OfficeUpgradesUiController::OnFirstFrame() {
    InitializeUpgrades();
    // The open positions must be read before `Place` moves the body, or the hidden place would
    // count as the open one.
    _slidingBody = {panelTransform, panelTransform->AnchoredPosition()};
    for (UiRect* row : upgradePanels) _slidingRows.push_back({row, row->AnchoredPosition()});
    _slidingBody.Place(BodyDrop());
}

void OfficeUpgradesUiController::OnDisable() {
    GameEvents::OnCurrencyUpdated.RemoveAll(this);
}

void OfficeUpgradesUiController::InitializeUpgrades() {
    for (std::size_t track = 0; track < _rows.size(); ++track) ShowRow(track);
}

void OfficeUpgradesUiController::ShowRow(std::size_t track) {
    UpgradeUI& row = *_rows.at(track);
    const UpgradeOffer offer = Offer(track);
    row.UpdateUI(CurrencySystem::MoneyFormatter::FormatMoney(offer.cost), RewardText(offer.reward),
                 offer.IsMaxed(), offer.level);
    row.SetClickable(_currencyManager->PlayerMoney() >= offer.cost);
}

void OfficeUpgradesUiController::Buy(std::size_t track) {
    const UpgradeOffer offer = Offer(track);
    // This test has to come first: a maxed track's price, say -1, would pass the money test below,
    // and the payment would then add 1.
    if (offer.IsMaxed()) return;
    if (_currencyManager->PlayerMoney() < offer.cost) return OnUnaffordable();

    Invoke(GameEvents::OnPlayAudio, CustomAudioType::Upgrade);
    RaiseUpgrade(track);
    // `offer` was copied before the level went up. With prices 100, 250 and -1, a purchase at
    // level 0 charges 100, though the next offer is 250.
    _currencyManager->UpdateCurrency(CurrencySystem::CurrencyType::Money, -offer.cost,
                                     _rows[track]->UpgradeButton->GetNode().Get<UiRect>());
}

void OfficeUpgradesUiController::SlidingPart::Place(float drop) const {
    // A slide still under way would go on moving the part after it has been placed.
    KillTweens(*rect);
    rect->SetAnchoredPosition(openPosition - Vec2(0, drop));
}

Tween OfficeUpgradesUiController::SlidingPart::Slide(float drop, float duration, float delay) const {
    const auto get = [rect = rect] { return rect->AnchoredPosition(); };
    const auto set = [rect = rect](Vec2 position) { rect->SetAnchoredPosition(position); };
    // The delay comes out of the duration, so a slide ends after `duration` in all: 0.24 with a
    // delay of 0.1 leaves 0.14 of movement.
    return TweenValue(*rect, get, set, openPosition - Vec2(0, drop), duration - delay)
        .SetDelay(delay)
        .SetEase(Ease::OutBack);
}

float OfficeUpgradesUiController::BodyDrop() const {
    return upgradeCanvas->Size().y;
}

Routine OfficeUpgradesUiController::OpenAnimation() {
    _slidingBody.Place(BodyDrop());
    for (const SlidingPart& row : _slidingRows) row.Place(RowDrop());

    _slidingBody.Slide(0, kBodySlideTime);
    // The rows set off late and one by one, and all land together with the body.
    co_await Seconds(kBodySlideTime - kRowOpenTime);
    for (const SlidingPart& row : _slidingRows)
        row.Slide(0, kRowOpenTime, Random::Range(0.f, kRowOpenTime / 2));
}

Routine OfficeUpgradesUiController::CloseAnimation() {
    Tween last;
    for (const SlidingPart& row : _slidingRows) {
        row.Place(0);
        last = row.Slide(RowDrop(), kRowCloseTime, Random::Range(0.f, kRowCloseTime / 2));
    }
    // All rows end 0.32 seconds after they were started, whatever their delays, so waiting for one
    // is enough.
    co_await last;
    _slidingBody.Place(0);
    _slidingBody.Slide(BodyDrop(), kBodySlideTime);
}

void OfficeUpgradesUiController::CloseUpgradesUI(Payload) {
    if (ListenInput) CloseUpgradesUI();
}

void OfficeUpgradesUiController::SetButtonClickables(Payload payload) {
    const int money = payload.Get<int>(0);
    for (std::size_t track = 0; track < _rows.size(); ++track)
        _rows[track]->SetClickable(money >= Offer(track).cost);
}

}  // namespace ShopSystem::Office
