/*
 * Raises the currency-updated event in the icon_flight scene and watches the counter's text and
 * the icons in flight. Without an element the number counts up at once. With one, icons leave that
 * element, gather on the counter and vanish, and the number has changed by the time they are gone.
 * The expected values depend on how much time each Run lets pass, so the lengths and the order of
 * the Runs matter.
 */
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/events/game_events.h"
#include "game/money/currency_ui_icon_item.h"
#include "game/money/currency_ui_manager.h"
#include "support/near.h"
#include "support/test_world.h"

namespace CurrencySystem {
namespace {

struct IconFlightInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Bind(GetNode().Require<CurrencyUIIconFactory>());
        container.Make<CurrencySystemDataSO>();
    }
};
REGISTER_TYPE(IconFlightInstaller);

struct IconFlight : testing::Test {
    IconFlight() { world.LoadScene("icon_flight"); }

    const std::string& Amount() { return world.At<Text>("Canvas/Counter/Amount").GetText(); }
    std::vector<CurrencyUIIconItem*> Flying() { return Scene::Current().FindAll<CurrencyUIIconItem>(); }

    support::TestWorld world;
};

TEST_F(IconFlight, APlainChangeCountsUpFromWhatIsShown) {
    Invoke(GameEvents::OnCurrencyUpdated, CurrencyType::Money, 100);
    world.Run(0.1);
    EXPECT_EQ(Amount(), "50");
    // The event carries the new total. The count restarts from the 50 on show, not from the
    // earlier goal of 100, so halfway is 50 + 2000 / 2 = 1050, shown as 1.05K.
    Invoke(GameEvents::OnCurrencyUpdated, CurrencyType::Money, 2050);
    world.Run(0.1);
    EXPECT_EQ(Amount(), "1.05K");
    world.Run(1);
    EXPECT_EQ(world.NodeAt("Canvas/Counter/Icon").LocalScale(), kOne);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(IconFlight, AChangeWithAnElementSendsIconsFromItToTheCounter) {
    UiRect& button = world.At<UiRect>("Canvas/Button");
    Invoke(GameEvents::OnCurrencyUpdated, CurrencyType::Money, 80, &button);
    world.Run(0.3);
    // Asserted, since the loop below would check nothing on an empty list.
    ASSERT_EQ(Flying().size(), 10u);
    for (const auto* icon : Flying())
        EXPECT_THAT(icon->GetNode().Position(), Near(button.GetNode().Position(), 200.f));
    // The number must hold still while the icons have yet to arrive.
    EXPECT_EQ(Amount(), "0");

    // At 1.2 s all ten are on the counter's icon but still exist. They are gone by 1.7 s.
    world.Run(0.9);
    ASSERT_EQ(Flying().size(), 10u);
    for (const auto* icon : Flying())
        EXPECT_THAT(icon->GetNode().Position(), Near(world.NodeAt("Canvas/Counter/Icon").Position(), 0.1f));

    world.Run(0.5);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(Amount(), "80");
}

}  // namespace
}  // namespace CurrencySystem
