#pragma once

#include "framework/events/payload.h"
#include "game/office/upgrade_data.h"

namespace engine {
class Button;
class Canvas;
class UiRect;
}  // namespace engine
namespace CurrencySystem {
class CurrencyManager;
}

namespace ShopSystem::Office {

class UpgradeUI;

/// A panel of upgrade rows that slides up from the bottom of the screen. It shows and sells the tracks that a
/// subclass supplies, each known here by the number of its enumerator.
class OfficeUpgradesUiController : public Component {
public:
    bool IsOpen() const;
    void OpenUpgradesUI();
    void CloseUpgradesUI();

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// While it is off, touching the joystick leaves the panel open.
    bool ListenInput = true;

protected:
    explicit OfficeUpgradesUiController(std::size_t trackCount) : _rows(trackCount) {}

    virtual UpgradeOffer Offer(std::size_t track) const = 0;
    virtual void RaiseUpgrade(std::size_t track) = 0;
    virtual void OnUnaffordable() {}
    /// The first display.
    virtual void InitializeUpgrades();

    /// Throws `std::out_of_range` for a track that the panel does not have.
    void ShowRow(std::size_t track);
    void Buy(std::size_t track);

    std::vector<UpgradeUI*> _rows;

private:
    /// A part that slides. Its place is kept from its anchor, so that it holds through a change of screen.
    struct SlidingPart {
        void Place(float drop) const;
        Tween Slide(float drop, float duration, float delay = 0) const;

        UiRect* rect = nullptr;
        Vec2 openPosition{};
    };

    /// How far below their open places the hidden body and rows stand.
    float BodyDrop() const;
    float RowDrop() const { return BodyDrop() / 2; }
    Routine OpenAnimation();
    Routine CloseAnimation();

    /// For a touch of the joystick.
    void CloseUpgradesUI(Payload);
    void SetButtonClickables(Payload payload);

    Canvas* upgradeCanvas = nullptr;
    UiRect* panelTransform = nullptr;
    std::vector<UiRect*> upgradePanels;
    Button* closeButton = nullptr;
    CurrencySystem::CurrencyManager* _currencyManager = nullptr;

    SlidingPart _slidingBody;
    std::vector<SlidingPart> _slidingRows;
    RoutineHandle _animation;
};

}  // namespace ShopSystem::Office
