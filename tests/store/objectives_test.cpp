/*
 * Sends a simple player through chains of objectives and checks that they can be finished after
 * restarts, odd stored indexes and debug actions. Novice::PlayUntil follows the arrow, or buys a
 * hire once the panel is open, until a condition holds; ExpectAFreeHand then checks that no hold
 * of the tutorial is left on the player. Saves are prepared between building a world and booting
 * it, and the restart tests hand one folder from world to world so that stored progress carries
 * over. The last test covers the typing of the objective panel by itself.
 */
#include <gmock/gmock.h>

#include "engine/camera/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/customers/customer_controller.h"
#include "game/debug/debug_controller.h"
#include "game/events/game_events.h"
#include "game/installers/objectives_mono_installer.h"
#include "game/office/hr_upgrades_ui_controller.h"
#include "game/player/player_state_manager.h"
#include "playtest/prepared_save.h"
#include "playtest/store_content.h"
#include "playtest/store_world.h"
#include "support/temp_folder.h"

namespace ObjectiveSystem {
namespace {

using ShopSystem::Office::HrUpgradesUiController;
using testing::UnorderedElementsAreArray;
using Units::CustomerNpcs::CustomerController;

constexpr int kPlentyOfMoney = 5000;

/// A player who goes where the arrow points, and presses the one button that is lit.
class Novice : public playtest::StoreWorld {
public:
    explicit Novice(const std::string& dataFolder = {}) : StoreWorld(30, 1, dataFolder) {}

    ObjectiveController& Tutorial() const { return Get<ObjectiveController>(); }
    Node& Arrow() const { return Get<Arrow3D>().GetNode(); }
    Node& HrPart(std::string_view path) const { return *Get<HrUpgradesUiController>().GetNode().Find(path); }
    bool HasMask() const { return Get<HrUpgradesUiController>().GetNode().Find("Body/Rows/panelGo"); }
    bool IsHrPanelOpen() const { return Get<HrUpgradesUiController>().IsOpen(); }

    std::vector<std::string> IdsOnSale() const {
        std::vector<std::string> ids;
        for (const PurchasableWorldObject* area : AreasOnSale()) ids.push_back(area->Id());
        return ids;
    }
    std::ptrdiff_t BoughtCount() const {
        return std::ranges::count_if(Areas(), &PurchasableWorldObject::IsUnlocked);
    }

    // Acts once for each time RunUntil asks, and reports false after acting so that the run goes
    // on. The result is false if the condition has not come true within the limit of 240.
    bool PlayUntil(const std::function<bool()>& isThere) {
        const auto play = [&] {
            if (isThere()) return true;
            if (IsHrPanelOpen()) {
                // The finger that steered has to be lifted before it can tap, and the wait lets
                // the panel finish opening.
                LetGo();
                Run(0.6);
                support::Tap(*this, HrPart("Body/Rows/Amount/Buy/Button"));
            } else if (Arrow().IsActive()) {
                // The factor drops the arrow's height: (3, 2, -4) becomes the ground target (3, 0,
                // -4).
                SteerTowards(Arrow().Position() * Vec3(1, 0, 1));
            }
            return false;
        };
        const bool gotThere = RunUntil(play, 240);
        LetGo();
        return gotThere;
    }

    void ExpectAFreeHand() {
        Run(3);
        EXPECT_TRUE(Tutorial().AllObjectivesDone());
        EXPECT_TRUE(Player().PlayerStateManager().CanProcessInput());
        EXPECT_TRUE(Get<HrUpgradesUiController>().ListenInput);
        EXPECT_TRUE(CustomerController::CustomerTutorialDone());
        EXPECT_FALSE(HasMask());
        EXPECT_FALSE(Arrow().IsActive());
    }
};

// Call it on a constructed world before Boot. The index lies beyond the chain, and with the
// tutorial's areas bought the hire is what remains to be done.
void SaveAtTheHiringObjective() {
    playtest::SaveAsBought(playtest::TutorialAreaIds());
    Service<Preferences>().SetInt("ObjectiveIndex", std::numeric_limits<int>::max());
}

TEST(Tutorial, ComesToItsEndThroughARestartAtEveryObjectiveAndAfterEveryPurchase) {
    const support::TempFolder folder;
    int furthest = 0;
    int restarts = 0;
    for (bool isDone = false; !isDone; ++restarts) {
        Novice novice(folder.Path());
        // Money is given just once; later starts have to live on what the earlier ones stored.
        if (restarts == 0) playtest::SaveMoney(kPlentyOfMoney);
        novice.Boot();
        const ObjectiveController& tutorial = novice.Tutorial();
        // A restart may fall back to an earlier objective, so progress is measured against the
        // furthest one reached and not the current one; otherwise repeating old steps would end a
        // run.
        furthest = std::max(furthest, tutorial.CurrentObjective());
        const auto bought = novice.BoughtCount();

        // A purchase ends the run at once, before its unlock has been announced.
        ASSERT_TRUE(novice.PlayUntil([&] {
            return tutorial.AllObjectivesDone() || tutorial.CurrentObjective() > furthest ||
                   novice.BoughtCount() > bought;
        })) << "stuck at objective "
            << tutorial.CurrentObjective();
        furthest = std::max(furthest, tutorial.CurrentObjective());
        isDone = tutorial.AllObjectivesDone();
        if (isDone) novice.ExpectAFreeHand();
        novice.Step();
    }
    // Each newly reached objective ends a run, so fewer starts than the furthest index would mean
    // that some went by without a restart.
    EXPECT_GE(restarts, furthest);

    Novice novice(folder.Path());
    novice.Boot();
    novice.ExpectAFreeHand();
    EXPECT_THAT(novice.IdsOnSale(), UnorderedElementsAreArray(playtest::FinalAreaIds()));
}

TEST(Tutorial, ARestartThatFindsTheShelfEmptyBeforeTheFirstSaleLeadsBackToThePlants) {
    Novice novice;
    const std::vector<std::string> areas = playtest::TutorialAreaIds();
    playtest::SaveAsBought({areas.begin(), areas.begin() + 3});
    constexpr int kServeCustomer = 6;
    novice.preferences.SetInt("ObjectiveIndex", kServeCustomer);
    novice.Boot();
    // Novice just follows the arrow, so getting past index 6 means that the arrow led back to
    // filling the shelf when the sale needed it.
    EXPECT_TRUE(novice.PlayUntil([&] { return novice.Tutorial().CurrentObjective() > kServeCustomer; }));
}

TEST(Tutorial, WhatAFinishedObjectiveLeftForLaterIsStillOnSaleAfterARestart) {
    Novice novice;
    playtest::SaveTutorialDone();
    novice.Boot();
    // The area must start out unset, or the last check would pass without the added chain.
    ASSERT_FALSE(novice.Area("shelf_wide_leaf_4").IsSet());

    // No objective of the store leaves anything for later.
    novice.AddFile("templates/chain.json", R"({"name": "Chain", "components": {
        "ObjectiveController": {"_objectives": ["."]},
        "UnlockObjective": {"id": "extra", "FocusOnObjective": false, "Show3DArrow": false,
                            "nonLinearUnlockables": ["/Shelves/ShelfWideLeaf4"]}}})");
    Scene::Current().Instantiate(LoadAsset<Template>("chain"));
    novice.Run(0.3);
    EXPECT_TRUE(novice.Area("shelf_wide_leaf_4").IsSet());
}

TEST(Tutorial, TheCameraLooksForNoCustomerBeforeOneHasCome) {
    Novice novice;
    // Without the start-up, game time is still within the gap before the first customer.
    novice.LoadScene("store");
    novice.Run(0.3);
    // Ending the objective by hand moves the chain on while no customer exists, which the next
    // assertion confirms.
    novice.At<Objective>("Objectives/Tutorial/StockShelf").EndObjective();

    ASSERT_EQ(novice.Get<CustomerController>().TutorialCustomerTransform(), nullptr);
    const auto cameras = Scene::Current().FindAll<VirtualCamera>();
    // The camera with the highest priority counts as the live one. The list must not be empty,
    // because std::ranges::max needs an element.
    const VirtualCamera* live = std::ranges::max(cameras, {}, &VirtualCamera::Priority);
    EXPECT_EQ(live->Follow(), &novice.Player().GetNode());
}

TEST(Tutorial, AStoredIndexOutsideTheChainStillLeadsOn) {
    {
        Novice novice;
        novice.preferences.SetInt("ObjectiveIndex", std::numeric_limits<int>::min());
        novice.Boot();
        EXPECT_THAT(novice.IdsOnSale(), testing::ElementsAre(playtest::TutorialAreaIds().front()));
    }
    Novice novice;
    novice.preferences.SetInt("ObjectiveIndex", std::numeric_limits<int>::max());
    novice.Boot();
    // Unlike the lowest index above, which starts afresh with the first area, the highest one puts
    // all the tutorial's areas on sale at once.
    EXPECT_THAT(novice.IdsOnSale(), UnorderedElementsAreArray(playtest::TutorialAreaIds()));
    EXPECT_TRUE(CustomerController::CustomerTutorialDone());
}

TEST(Tutorial, AHireThatHasAlreadyBeenMadeCounts) {
    Novice novice;
    SaveAtTheHiringObjective();
    playtest::SaveUpgrades({.employees = 1});
    novice.Boot();
    novice.ExpectAFreeHand();
}

TEST(Tutorial, TheHiringPanelSellsOnlyTheHireAndCanBeLeftAndFoundAgain) {
    Novice novice;
    SaveAtTheHiringObjective();
    playtest::SaveMoney(kPlentyOfMoney);
    novice.Boot();
    const Vec3 start = novice.PlayerPosition();
    ASSERT_TRUE(novice.PlayUntil([&] { return novice.IsHrPanelOpen(); }));
    novice.Run(0.6);

    support::Tap(novice, novice.HrPart("Body/Rows/Speed/Buy/Button"));
    EXPECT_EQ(novice.Money(), kPlentyOfMoney);
    support::Tap(novice, novice.HrPart("Body/Close"));
    EXPECT_FALSE(novice.IsHrPanelOpen());

    ASSERT_TRUE(novice.WalkTo(start));
    ASSERT_TRUE(novice.PlayUntil([&] { return novice.Tutorial().AllObjectivesDone(); }));
    novice.ExpectAFreeHand();
}

TEST(Tutorial, TheDebugPanelEndsItCleanlyAtAnyObjective) {
    // The length is known only from a booted world, so it starts at 1 to let the first turn in and
    // is then corrected.
    for (int objective = 1, length = 1; objective <= length; ++objective) {
        SCOPED_TRACE(objective);
        Novice novice;
        novice.preferences.SetInt("ObjectiveIndex", objective);
        novice.Boot();
        length = static_cast<int>(novice.Tutorial().Objectives().size());
        Scene::Current().FindAll<Utilities::DebugController>(true).at(0)->CompleteObjectives();

        int lateEnds = 0;
        // The handlers are added after CompleteObjectives, so they count just the ends that the
        // two events below would wrongly cause in a finished chain.
        for (Objective* each : novice.Tutorial().Objectives())
            each->OnObjectiveComplete.Add(each, [&lateEnds](Payload) { ++lateEnds; });
        GameEvents::OnAnythingUnlocked();
        GameEvents::OnEmployeeUpgraded(Units::EmployeeNpcs::EmployeeUpgradeType::Amount, false);
        novice.ExpectAFreeHand();
        EXPECT_EQ(lateEnds, 0);
        EXPECT_NE(novice.Get<CustomerController>().TutorialCustomerTransform(), nullptr);
        for (const std::string& id : playtest::TutorialAreaIds()) EXPECT_TRUE(novice.Area(id).IsUnlocked());
    }
}

TEST(LongTutorial, CanBeFinishedAfterEveryDebugButtonAtEveryObjective) {
    // As with the chain's length, the number of buttons is read in the first turn. Each pair of
    // button and objective gets a world of its own.
    for (std::size_t button = 0, buttonCount = 1; button < buttonCount; ++button) {
        for (int objective = 1, length = 1; objective <= length; ++objective) {
            Novice novice;
            novice.AddFile("remote/debug.json", R"({"DebugUiEnabled": true})");
            playtest::SaveMoney(kPlentyOfMoney);
            novice.Boot();
            const ObjectiveController& tutorial = novice.Tutorial();
            length = static_cast<int>(tutorial.Objectives().size());
            const Vec3 start = novice.PlayerPosition();
            ASSERT_TRUE(novice.PlayUntil([&] { return tutorial.CurrentObjective() == objective; }));
            novice.Step();

            auto& debug = *Scene::Current().Find<Utilities::DebugController>();
            const std::vector<Button*> buttons =
                debug.GetNode().Find("Panel")->GetAllInChildren<Button>(true);
            buttonCount = buttons.size();
            SCOPED_TRACE(buttons[button]->GetNode().Path() + " at objective " + std::to_string(objective));
            int clicks = 0;
            // The count shows that the tap reached this button and pressed it once; a missed tap
            // would make the rest of the test meaningless.
            buttons[button]->OnClick.Add(&debug, [&clicks] { ++clicks; });
            // The first tap opens the panel and the third closes it, so that the play afterwards
            // goes on without it.
            support::Tap(novice, *debug.GetNode().Find("Button"));
            support::Tap(novice, buttons[button]->GetNode());
            support::Tap(novice, *debug.GetNode().Find("Button"));
            EXPECT_EQ(clicks, 1);
            while (novice.Money() < kPlentyOfMoney) debug.AddMoney();

            // Large hands can fill the shelf ahead of its objective, which then ends on walking away from it.
            const auto isDone = [&] { return tutorial.AllObjectivesDone(); };
            ASSERT_TRUE(novice.PlayUntil(isDone) || (novice.WalkTo(start) && novice.PlayUntil(isDone)));
            novice.ExpectAFreeHand();
            auto& next = *novice.AreasOnSale().at(0);
            EXPECT_TRUE(novice.WalkTo(next.MarkerPosition()) &&
                        novice.RunUntil([&] { return next.IsUnlocked(); }));
        }
    }
}

TEST(GarbageChain, ARestartOnTheWayToTheBinBeginsAgainWithNewGarbage) {
    const support::TempFolder folder;
    {
        Novice novice(folder.Path());
        playtest::SaveTutorialDone();
        playtest::SaveAsBought({"east_wing", "vip_lounge", "vip_wide_leaf_1"});
        novice.Boot();
        GameEvents::OnGarbageGenerated();
        const auto& chain = novice.Get<ThrowGarbageObjectiveController>();
        ASSERT_TRUE(novice.PlayUntil([&] { return chain.CurrentObjective() == 2; }));
        novice.Step();
    }
    Novice novice(folder.Path());
    novice.Boot();
    const auto& chain = novice.Get<ThrowGarbageObjectiveController>();
    // The index had reached 2 before the restart; being back at 1 means that the garbage has to be
    // picked up anew.
    EXPECT_EQ(chain.CurrentObjective(), 1);
    ASSERT_TRUE(novice.PlayUntil([&] { return chain.AllObjectivesDone(); }));
    novice.ExpectAFreeHand();
}

TEST(ObjectivePanel, TypesALineInOneSecondAtAnyFrameRate) {
    // Half a second is a whole number of frames at both rates, 30 and 8, so the counts below are
    // exact.
    for (const int framesPerSecond : {60, 16}) {
        support::TestWorld world(framesPerSecond);
        world.Load(R"([{"name": "Ui", "template": "ui/objective_panel"}])");
        const Text& text = world.At<Text>("Ui/Panel/Text");

        world.At<ObjectiveUi>("Ui").SetText(std::string(40, 'x'));
        EXPECT_EQ(text.VisibleCharacters(), 1);
        world.Run(0.5);
        // One character shows at once and 40 a second follow: 1 + 20 = 21 after half a second, and
        // at the full second 41 is capped at 40.
        EXPECT_EQ(text.VisibleCharacters(), 21);
        world.Run(0.5);
        EXPECT_EQ(text.VisibleCharacters(), 40);
    }
}

}  // namespace
}  // namespace ObjectiveSystem
