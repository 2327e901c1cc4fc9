/*
 * Plays the store badly at random and then lets the autoplay bot finish the same game, to show
 * that no careless act leaves it stuck or broken. Each case boots a store with its own frame rate,
 * money and number of whims. Between the two halves the settings popup is closed and money still
 * being paid out is waited for, so that the bot starts from a settled state.
 */
#include <gtest/gtest.h>

#include "bot/playthrough.h"
#include "engine/physics/trigger.h"
#include "engine/ui/button.h"
#include "game/money/money_stack.h"
#include "game/settings/settings_pop_up_ui_controller.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"

namespace {

using playtest::StoreWorld;

/// Somebody who ignores the arrow: walks to any marker or fixture, changes their mind half way, taps about,
/// resizes the window and leaves it.
void PlayCarelessly(StoreWorld& world, RandomGenerator& random) {
    // The upper bound is exclusive, so the list must not be empty; areas on sale are checked for
    // that first.
    const auto anyOf = [&random](const auto& items) { return items[random.Range(0, int(items.size()))]; };
    const auto onSale = world.AreasOnSale();
    // Of ten draws one taps, one leaves the window, two head for a price and six for a trigger.
    // With nothing on sale, the price draws only let time pass.
    switch (random.Range(0, 10)) {
        case 0:
            support::Tap(world, world.screen.size * Vec2(random.Range(0.f, 1.f), random.Range(0.f, 1.f)));
            break;
        case 1:
            world.SetFocus(false);
            world.Run(0.5);
            world.screen.size = anyOf(std::array{Vec2(540, 960), Vec2(1280, 720), Vec2(768, 1024)});
            world.SetFocus(true);
            break;
        case 2:
        case 3:
            if (!onSale.empty()) world.WalkTo(anyOf(onSale)->MarkerPosition(), 8);
            break;
        default:
            world.WalkTo(anyOf(Scene::Current().FindAll<Trigger>())->GetNode().Position(),
                         random.Range(0.2f, 6.f));
    }
    world.Run(random.Range(0.1f, 1.5f));

    for (const Button* button : Scene::Current().FindAll<Button>())
        if (support::Finger::CanTouch(button->GetNode()) && random.Range(0, 20) == 0)
            support::Tap(world, button->GetNode());
}

/// Books that are opened in the middle of a sale's payout would count its last bundles as a gift.
void WaitForPayoutsToEnd(StoreWorld& world) {
    const auto bundles = [] { return Scene::Current().FindAll<CurrencySystem::MoneyStack>(); };
    std::vector<CurrencySystem::MoneyStack*> before;
    // Compares the stacks themselves, not their number, a quarter of a second apart, so one
    // replaced by another still counts as a change.
    do {
        before = bundles();
        world.Run(0.25);
    } while (bundles() != before);
}

TEST(LongCarelessPlay, LeavesAGameThatCanBePlayedToItsEnd) {
    const struct {
        int framesPerSecond, money, whims;
    } cases[] = {{60, 200, 150}, {15, 200, 1500}, {15, 50'000, 800}};
    for (const auto& c : cases) {
        StoreWorld world(c.framesPerSecond);
        playtest::SaveMoney(c.money);
        world.Boot();
        // Seeded with the number of whims, so a failing case can be played again.
        RandomGenerator random(c.whims);
        for (int whim = 0; whim < c.whims; ++whim) PlayCarelessly(world, random);
        // A random tap may have left the popup open.
        world.Get<Settings::UI::SettingsPopUpUiController>().CloseSettingsPopUp();
        WaitForPayoutsToEnd(world);

        autoplay::Playthrough play(1);
        // At most 90 minutes of game time; a bot that is stuck then fails the check on the report.
        world.RunUntil([&] { return play.IsFinished(); }, 90 * 60);
        const autoplay::Report report = play.Close([&] { world.Step(); });
        EXPECT_TRUE(report.finished && report.IsClean()) << c.whims << " whims: " << report.ToJson();
    }
}

}  // namespace
