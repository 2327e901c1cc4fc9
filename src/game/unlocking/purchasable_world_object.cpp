/*
 * Takes an area from hidden marker to bought content, and restores that state on load. OnCreate
 * settles the price, loads the saved state and registers the area; the first frame creates a
 * marker for an unbought area or reveals the followers of a bought one. Payments reduce the saved
 * remainder, and once it reaches 0 the finished interaction saves the purchase and unlocks the
 * area 0.2 s later. Unlocking also unlocks the attached objects and raises the markers of the next
 * areas.
 */
#include "game/unlocking/purchasable_world_object.h"

#include "game/camera/camera_controller.h"
#include "game/effects/particle_factory.h"
#include "game/events/game_events.h"
#include "game/remote/purchasable_remote_data.h"
#include "game/unlocking/purchasable_visual_handler.h"
#include "game/unlocking/world_unlockable_interactable.h"
#include "services/analytics/sdk_event_manager.h"

namespace UnlockableSystem {
namespace {

/// Just ahead of the objective chains, which expect what follows the bought areas to be on sale.
constexpr float kRevealAfterLoadDelay = 0.15f;
constexpr float kUnlockDelay = 0.2f;
constexpr float kStillViewTime = 0.36f;

}  // namespace

REGISTER_TYPE(PurchasableWorldObject);
REGISTER_TYPE(PurchasableController);

PurchasableWorldObjectSaveData::PurchasableWorldObjectSaveData(
    const PriceData& initialPrice, std::initializer_list<std::string_view> keywords) {
    // The full price goes in first as the starting remainder, so that loaded data can replace it.
    InitRemainingPrice(initialPrice);
    InitializeData(keywords);
}

void PurchasableWorldObjectSaveData::InitRemainingPrice(const PriceData& price) {
    // A price below nothing, as a remote table may give, is free like one of nothing.
    remainingPriceData = {std::max(price.MoneyAmount, 0), std::max(price.GemAmount, 0),
                          std::max(price.RewardedAmount, 0)};
}

void PurchasableWorldObjectSaveData::Pay(int money) {
    // Nothing is clamped here, so callers must pay no more than is left: 50 less 20 saves 30.
    remainingPriceData.MoneyAmount -= money;
    SaveData();
}

void PurchasableWorldObjectSaveData::Purchase() {
    isPurchased = true;
    SaveData();
}

void PurchasableWorldObjectSaveData::ListFields(Fields& fields) {
    fields("isPurchased", isPurchased);
    // Paying never takes a remainder below nothing; above, a remote price may be of any size.
    fields("remainingPriceData", remainingPriceData, Limit::ZeroOrMore);
}

bool PurchasableWorldObject::IsSet() const {
    // A hidden marker is shifted by the whole offset, so half of it separates the two states. With
    // an offset of -10, a marker at height 0 is set and one at -10 is not.
    return _lockedGo && _lockedGo->Position().y > StaticVariables::UnlockableOffset.y / 2;
}

void PurchasableWorldObject::SetUnlockable() {
    // The marker is missing before the first frame and for an area loaded as bought; both cases
    // are skipped. Repeated calls just set the same position.
    if (_lockedGo && !IsUnlocked()) _lockedGo->SetPosition(MarkerPosition());
}

void PurchasableWorldObject::TriggerEnter() {
    // Needs the marker, so this may only be called once CreateMarker has run.
    _worldUnlockableInteractable->VisualHandler->TriggerEnterAnimation();
}

void PurchasableWorldObject::TriggerExit() {
    _worldUnlockableInteractable->VisualHandler->TriggerExitAnimation();
}

void PurchasableWorldObject::TriggerProgressCurrencyFlow(int transferValuePerModel) {
    _saveData->Pay(transferValuePerModel);
}

void PurchasableWorldObject::PurchaseInteractionFinished() {
    if (RemainingMoney() > 0 || IsUnlocked()) return;
    // Saved before the delay, so the purchase survives if the game closes in between, and a second
    // call meanwhile stops at the check above.
    _saveData->Purchase();
    CallAfter(kUnlockDelay, [this] { DelayedUnlock(); });
}

void PurchasableWorldObject::DelayedUnlock() {
    Unlock();
    // Raised last, so listeners such as the progress bar find the area and its attachments already
    // unlocked.
    GameEvents::OnAnythingUnlocked();
}

void PurchasableWorldObject::Unlock() {
    TWKessit::SdkEventManager::LogEvent("unlocked_" + ID);
    _cameraController->MakeSmoothTransition(kStillViewTime);
    UnlockSelf();
    for (IUnlockable* attached : _attachedUnlockables) attached->Unlock();
    SetNextUnlockables();
}

void PurchasableWorldObject::UnlockSelf() {
    unlockedGo->SetActive(true);
    if (_lockedGo) _lockedGo->SetActive(false);
    // Repeats the save made in PurchaseInteractionFinished, and so also covers a direct call to
    // Unlock.
    _saveData->Purchase();
    Invoke(GameEvents::OnPlayAudio, AudioSystem::CustomAudioType::Unlock);
    _particleFactory->GetConfettiParticle().OnRelease(GetNode().Position() + kUp, nullptr);
}

void PurchasableWorldObject::SetNextUnlockables() {
    for (PurchasableWorldObject* next : nextPurchasables) next->SetUnlockable();
}

void PurchasableWorldObject::ListFields(Fields& fields) {
    fields.Inject(_cameraController);
    fields.Inject(_particleFactory);
    fields.Inject(_purchasableController);
    fields.Required("ID", ID);
    fields("priceData", priceData);
    fields("nextPurchasables", nextPurchasables);
    fields("attachedUnlockables", attachedUnlockables);
    fields("unlockedGo", unlockedGo);
    fields("lockedGoTemplate", lockedGoTemplate);
    fields("lockedOffset", lockedOffset);
}

void PurchasableWorldObject::OnCreate() {
    for (Component* attached : attachedUnlockables) {
        // Components that aren't unlockable are passed over without an error.
        if (auto* unlockable = dynamic_cast<IUnlockable*>(attached)) {
            unlockable->_purchasableWorldObject = this;
            _attachedUnlockables.push_back(unlockable);
        }
    }

    const auto& remotePrices = Remote::PurchasableRemoteData::KeyToPriceDataDic;
    // A remote price must replace the local one before the save data is built, because the
    // starting remainder is taken from it.
    if (const auto remote = remotePrices.find(ID); remote != remotePrices.end()) priceData = remote->second;
    _saveData = PurchasableWorldObjectSaveData(priceData, {ID});

    // Registering comes after the save data, since the event below makes the progress bar ask
    // registered areas whether they are unlocked.
    _purchasableController->AddPurchasable(*this);
    GameEvents::OnPurchasableInit(IsUnlocked());
}

void PurchasableWorldObject::OnFirstFrame() {
    if (IsUnlocked()) {
        // The wait also gives the next areas time to create their markers; SetUnlockable does
        // nothing without one.
        CallAfter(kRevealAfterLoadDelay, [this] { SetNextUnlockables(); });
    } else {
        unlockedGo->SetActive(false);
        CreateMarker();
    }
    // Runs in both cases, so attached objects learn of a locked state as well.
    for (IUnlockable* attached : _attachedUnlockables) attached->InitOnLoad(IsUnlocked());
}

void PurchasableWorldObject::CreateMarker() {
    // The marker starts out of place and waits there until SetUnlockable moves it to its proper
    // position.
    const Vec3 hidden = MarkerPosition() + StaticVariables::UnlockableOffset;
    _lockedGo = &Scene::Current().Instantiate(*lockedGoTemplate, hidden, kNoRotation, &GetNode());
    _worldUnlockableInteractable = _lockedGo->GetInChildren<ShopSystem::WorldUnlockableInteractable>();
    if (!_worldUnlockableInteractable)
        throw ContentError(lockedGoTemplate->File() + " needs a WorldUnlockableInteractable");
    _worldUnlockableInteractable->InitPurchasable(*this);
}

}  // namespace UnlockableSystem
