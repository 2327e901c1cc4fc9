/*
 * Opens the office's upgrade panels in a booted store and checks levels, prices, money and what is
 * reported to the publisher's SDK. The fixture binds a recording SDK and saves a finished tutorial
 * while it is built; a test then adds what it needs of money, levels or tables, calls Boot and
 * opens a panel. Rows are found by name through Part and read as one line of text through Shown.
 * Some tests go past the buttons and call the panel or raise the game's events directly, so that
 * the rules behind the buttons are checked too.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/debug/debug_controller.h"
#include "game/events/game_events.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/office/hr_upgrades_ui_controller.h"
#include "game/office/player_upgrades_controller.h"
#include "game/office/player_upgrades_ui_controller.h"
#include "game/staff/employee_controller.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"
#include "services/sdks/outside_sdks.h"

namespace ShopSystem::Office {
namespace {

using namespace Units::EmployeeNpcs;
using namespace Units::Players;
using support::Finger;
using testing::ElementsAre;

struct UpgradeReports : OutsideSdks::PublisherSdk {
    void ItemUpgraded(UpgradeKind, std::string_view itemId, int level, int) override {
        lines.push_back(std::string(itemId) + " " + std::to_string(level));
    }

    std::vector<std::string> lines;
};

class OfficePanels : public testing::Test {
protected:
    OfficePanels() {
        world.Services().Bind<OutsideSdks::PublisherSdk>(reports);
        playtest::SaveTutorialDone();
    }

    template <class Panel>
    Panel& Open() {
        auto& panel = world.Get<Panel>();
        panel.OpenUpgradesUI();
        world.Run(0.6);
        return panel;
    }

    static Node& Part(Component& panel, const std::string& row, const std::string& path = "Buy/Button") {
        return *panel.GetNode().Find("Body/Rows/" + row + "/" + path);
    }
    /// The value, the price and the look of the button.
    static std::string Shown(Component& panel, const std::string& row) {
        // Sprites are compared by address, which relies on LoadAsset giving the same object for
        // the same name.
        const bool isGreen =
            Part(panel, row).Require<Image>().GetSprite() == &LoadAsset<Sprite>("button_green");
        return Part(panel, row, "Value/Text").Require<Text>().GetText() + "|" +
               Part(panel, row, "Buy/Button/Price/Cost").Require<Text>().GetText() +
               (isGreen ? "|green" : "|grey");
    }

    /// Tables of their own keep these tests apart from the tuning of the game.
    void UseSmallPlayerTables() {
        // A price stands at the level it is paid from: 50 leads from speed 6 to 6.5, 80 from 6.5
        // to 7, and -1 marks the last level, where nothing is left to buy.
        LoadAsset<PlayerUpgradesSO>("SO/Player/Player Upgrade Data").DataHolder = {
            {}, {6, 6.5f, 7}, {50, 80, -1}, {4, 6}, {130, -1}};
    }

    // Bound into the world's services, so it is declared before the world and destroyed after it.
    UpgradeReports reports;
    playtest::StoreWorld world;
};

TEST_F(OfficePanels, ARowSellsWhatCanBeAffordedUpToItsLastLevel) {
    UseSmallPlayerTables();
    world.device.info.decimalSeparator = ',';
    // 130 pays for both speed steps, 50 and 80, or for the one capacity step. After the first
    // speed step 80 is left, so Capacity turns grey.
    playtest::SaveMoney(130);
    world.Boot();
    auto& panel = Open<PlayerUpgradesUiController>();
    EXPECT_EQ(Shown(panel, "Capacity"), "4|130 |green");

    support::Tap(world, Part(panel, "Speed"));
    EXPECT_EQ(Shown(panel, "Speed"), "6,5|80 |green");
    EXPECT_EQ(Shown(panel, "Capacity"), "4|130 |grey");
    // The direct call goes past the grey button: the purchase itself has to refuse when 80 does
    // not cover 130.
    panel.UpgradeCapacity();
    EXPECT_EQ(world.Money(), 80);

    support::Tap(world, Part(panel, "Speed"));
    EXPECT_EQ(Shown(panel, "Speed"), "7|MAX|grey");
    panel.UpgradeSpeed();
    EXPECT_EQ(world.Money(), 0) << "a negative price pays nothing out";
    EXPECT_EQ(world.Player().GetMovementSpeed(), 7);
    EXPECT_EQ(world.preferences.GetString("PlayerUpgradesSaveData"),
              R"({"speedUpgradeCount":2,"capacityUpgradeCount":0})");
    EXPECT_THAT(reports.lines, ElementsAre("player_Speed 1", "player_Speed 2"));
}

TEST_F(OfficePanels, StaffCanBeUpgradedBeforeTheFirstHireWhichIsFree) {
    playtest::SaveMoney(
        LoadAsset<HrUpgradeSo>("SO/Employee/Hr Upgrade Data").GetEmployeeSpeedData(0).MoneyCost);
    world.Boot();
    auto& panel = Open<HrUpgradesUiController>();

    support::Tap(world, Part(panel, "Speed"));
    EXPECT_EQ(world.Money(), 0);
    EXPECT_EQ(Shown(panel, "Amount"), "0|FREE|green");
    support::Tap(world, Part(panel, "Amount"));
    EXPECT_EQ(world.Get<EmployeeController>().EmployeeNpcList.size(), 1u);
    EXPECT_THAT(reports.lines, ElementsAre("employee_Speed 1", "employee_Amount 1"));
}

TEST_F(OfficePanels, StoredLevelsOutsideTheTablesAreBroughtIntoThem) {
    UseSmallPlayerTables();
    constexpr int kHuge = std::numeric_limits<int>::max();
    // In order: the player's speed and capacity, then the staff's amount, speed and capacity, as
    // the warnings below show.
    playtest::SaveUpgrades({kHuge, -3, kHuge, -kHuge, -1});
    std::vector<std::string> warnings;
    Log::OnMessage.Add(&warnings, [&](std::string_view message, std::string_view, LogKind kind) {
        if (kind == LogKind::Warning && message.starts_with("The saved")) warnings.emplace_back(message);
    });
    world.Boot();
    // The handler holds a reference to the local list, so it is taken off before that list ends.
    Log::OnMessage.RemoveAll(&warnings);
    EXPECT_THAT(warnings, testing::UnorderedElementsAre(
                              testing::HasSubstr("PlayerUpgradesSaveData holds level 2147483647 of Speed"),
                              testing::HasSubstr("PlayerUpgradesSaveData holds level -3 of Capacity"),
                              testing::HasSubstr("HrUpgradesSavaData holds level 2147483647 of Amount"),
                              testing::HasSubstr("HrUpgradesSavaData holds level -2147483647 of Speed"),
                              testing::HasSubstr("HrUpgradesSavaData holds level -1 of Capacity")));

    // The stored text is corrected as well: too high a level becomes the last index, 2 for three
    // speeds, and a negative one becomes 0.
    EXPECT_EQ(world.preferences.GetString("PlayerUpgradesSaveData"),
              R"({"speedUpgradeCount":2,"capacityUpgradeCount":0})");
    EXPECT_EQ(world.preferences.GetString("HrUpgradesSavaData"),
              R"({"employeeAmountUpgradeCount":5,"employeeSpeedUpgradeCount":0,)"
              R"("employeeCapacityUpgradeCount":0})");
    // The small tables cover just the player, so the limit of 5 comes from the game's own staff
    // table.
    EXPECT_EQ(Shown(world.Get<HrUpgradesUiController>(), "Amount"), "5|MAX|grey");
}

TEST_F(OfficePanels, TheHoverBoardHoldsTheSpeedAndDowngradesStopAtTheFirstLevel) {
    UseSmallPlayerTables();
    world.Boot();

    Invoke(GameEvents::OnPlayerUpdateHoverBoardStatus, true);
    // The level rises to 1 while the board keeps the speed at 24; it shows once the board is gone,
    // as 6.5 and not 6.
    Invoke(GameEvents::OnPlayerUpgraded, PlayerUpgradeType::Speed, false);
    EXPECT_EQ(world.Player().GetMovementSpeed(), 24);
    Invoke(GameEvents::OnPlayerUpdateHoverBoardStatus, false);
    EXPECT_EQ(world.Player().GetMovementSpeed(), 6.5f);

    for (int i = 0; i < 2; ++i) Invoke(GameEvents::OnPlayerDowngraded, PlayerUpgradeType::Speed);
    EXPECT_EQ(world.Player().GetMovementSpeed(), 6);
    EXPECT_EQ(world.Get<PlayerUpgradesSaveData>().SpeedUpgradeCount(), 0);
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(OfficePanels, APanelOpensAtTheBottomOfAWindowThatHasBeenResized) {
    world.Boot();
    for (const Vec2 size : {Vec2(540, 960), Vec2(1280, 720), Vec2(1080, 2340)}) {
        world.screen.size = size;
        auto& panel = Open<HrUpgradesUiController>();
        const Vec2 row = Finger::PointOn(*panel.GetNode().Find("Body/Rows/Capacity"));
        // The panel scales with the tighter side of the window: 1280 by 720 gives min(1.19, 0.375)
        // = 0.375, so a row at 300 units lies about 112 pixels up.
        const float scale = std::min(size.x / 1080, size.y / 1920);
        EXPECT_NEAR(row.x, size.x / 2, 1);
        EXPECT_NEAR(row.y / scale, 300, 60);

        // Reopened in the middle of the closing slide.
        support::Tap(world, *panel.GetNode().Find("Body/Close"));
        EXPECT_FALSE(panel.IsOpen());
    }
}

TEST_F(OfficePanels, TheJoystickClosesAPanelOnceUnlessItIsNotListening) {
    world.Boot();
    Open<HrUpgradesUiController>();
    // Opening twice must not leave a second joystick handler behind, which the last check would
    // find after closing.
    auto& panel = Open<HrUpgradesUiController>();
    const Vec2 abovePanel = world.screen.size * Vec2(0.5f, 0.7f);

    panel.ListenInput = false;
    support::Tap(world, abovePanel);
    EXPECT_TRUE(panel.IsOpen());
    panel.ListenInput = true;
    support::Tap(world, abovePanel);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_FALSE(GameInputEvents::OnJoystickInputStarted.HasHandlers());
}

TEST_F(OfficePanels, TheRemoteSwitchShowsTheDebugPanelWhoseUpgradesAreFreeAndUnreported) {
    world.AddFile("remote/debug.json", R"({"DebugUiEnabled": true})");
    playtest::SaveMoney(250);
    world.Boot();
    world.Run(1);
    const auto* debug = Scene::Current().Find<::Utilities::DebugController>();
    ASSERT_NE(debug, nullptr);
    const auto tap = [&](std::string_view button) { support::Tap(world, *debug->GetNode().Find(button)); };

    // The first tap opens the panel that holds the other buttons. 250 and 100 make 350, so the two
    // upgrades cost nothing.
    for (const char* button : {"Button", "Panel/Add 100", "Panel/Max Player", "Panel/Max Staff"}) tap(button);
    EXPECT_EQ(world.Money(), 350);
    EXPECT_LT(world.Get<HrUpgradesUiController>().CapacityCost(), 0);
    EXPECT_EQ(world.Player().GetMovementSpeed(),
              world.Get<PlayerUpgradesUiController>().SpeedUpgrades().back());
    EXPECT_TRUE(reports.lines.empty());
    tap("Panel/Spend All");
    EXPECT_EQ(world.Money(), 0);
}

}  // namespace
}  // namespace ShopSystem::Office
