/*
 * Runs on-screen widgets and the input view in a test world and reads back positions, opacities,
 * texts and announced events. Time is advanced by hand, so a fade or a notice can be looked at
 * shortly before and after its end. The save notice is driven through real files in a temporary
 * folder, where a second connection or spoiled content brings about the failure. Tabs and swerve
 * input get a simulated finger.
 */
#include <sqlite3.h>

#include "engine/render/draw_list.h"
#include "engine/ui/overlay.h"
#include "framework/events/game_input_events.h"
#include "framework/input/input_view.h"
#include "framework/widgets/event_trigger_extensions.h"
#include "framework/widgets/main_menu_tabs.h"
#include "framework/widgets/message_sender.h"
#include "framework/widgets/save_notice.h"
#include "support/finger.h"
#include "support/near.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

using support::TestWorld;
using testing::ElementsAre;

TEST(Messages, RiseAndFadeWhilePausedAndReuseTheOldestSlot) {
    TestWorld world;
    world.Load(R"([{"name": "Messages", "template": "ui/messages"}])");
    // Messages must move on although game time stands still.
    Time::SetScale(0);
    const Node& slot = world.NodeAt("Messages/First");
    const auto& text = world.At<Text>("Messages/First/Text");

    MessageSender::Instance()->SpawnMessage("one");
    world.Run(1.5);
    EXPECT_THAT(slot.Require<UiRect>().AnchoredPosition(), Near(Vec2(0, 240)));
    // A message is still full after 1 second and gone after 2, so at 1.5 about half of its opacity
    // is left.
    EXPECT_NEAR(text.Alpha(), 0.5, 0.15);

    // The last of these comes back to the slot of the first message, whose unfinished fade must
    // not switch it off early.
    for (const char* message : {"two", "three", "four"}) MessageSender::Instance()->SpawnMessage(message);
    world.Run(1);
    EXPECT_TRUE(slot.IsActive());
    EXPECT_EQ(text.GetText(), "four");
    EXPECT_EQ(text.Alpha(), 1);
    world.Run(1);
    EXPECT_FALSE(slot.IsActive());
}

constexpr const char* kNoticeScene = R"([{"name": "Notice", "components": {"SaveNotice": {}}}])";

bool IsOverlayShown() {
    DrawList list;
    // An overlay with nothing to show adds no vertices to the fresh list.
    Overlay::Current().Draw(list);
    return !list.FlatVertices().empty();
}

TEST(SaveNotice, ShowsWhileTheGameCannotBeSavedAndGoesOnceItIs) {
    EXPECT_EQ(SaveNotice::TextFor(Preferences::Failure::None), "");
    EXPECT_EQ(SaveNotice::TextFor(Preferences::Failure::DiskFull), "Cannot save: the disk is full");
    EXPECT_EQ(SaveNotice::TextFor(Preferences::Failure::Other), "Cannot save the game");

    const support::TempFolder data;
    TestWorld world(60, 1, data.Path());
    world.Load(kNoticeScene);
    world.Step();
    EXPECT_FALSE(IsOverlayShown());

    // Another program holds the file for writing, so every commit of the game fails.
    sqlite3* other = nullptr;
    sqlite3_open(data.PathOf("preferences.sqlite").c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A changed value gives the world something to commit while the file is held.
    world.preferences.SetInt("money", 5);
    world.Run(2);
    EXPECT_EQ(world.preferences.LastFailure(), Preferences::Failure::Other);
    EXPECT_EQ(world.preferences.FailureCause(), "preferences.sqlite: database is locked");
    EXPECT_TRUE(IsOverlayShown());
    // Two seconds of failing leave a single error, however many commits were tried.
    EXPECT_EQ(world.TakeErrors().size(), 1);

    // Gives the file back, after which the game can commit again and the notice goes by itself.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    world.Run(2);
    EXPECT_EQ(world.preferences.LastFailure(), Preferences::Failure::None);
    EXPECT_FALSE(IsOverlayShown());
}

TEST(SaveNotice, SaysForAWhileWhatTheStartMadeOfADamagedSave) {
    const support::TempFolder data;
    {
        // The file must be written and closed before the world is made, because the world reads it
        // at its start.
        std::FILE* save = std::fopen(data.PathOf("preferences.sqlite").c_str(), "w");
        std::fputs("not a database, but somebody's only save", save);
        std::fclose(save);
    }
    TestWorld world(60, 1, data.Path());
    world.Load(kNoticeScene);
    world.Step();
    EXPECT_EQ(world.preferences.RecoveryNotice(),
              "The save was damaged, and nothing could be read: a new game");
    EXPECT_TRUE(IsOverlayShown());
    // Still there at 9 seconds and gone at 11, so the notice stays for about ten.
    world.Run(9);
    EXPECT_TRUE(IsOverlayShown());
    world.Run(2);
    EXPECT_FALSE(IsOverlayShown());
}

TEST(AlphaGroup, ScalesEachMembersOwnOpacity) {
    TestWorld world;
    world.Load(R"([{"name": "Group", "components": {"Image": {}, "AlphaGroup": {"excludeList": ["Out"]}},
        "children": [{"name": "In", "active": false, "components": {"Image": {"color": ["ink", 0.4]}}},
                     {"name": "Out", "components": {"Image": {}}}]}])");
    // Going through 0 first shows that the member's own 0.4 is remembered: 0.4 * 0.5 = 0.2, where
    // scaling the current value would stay at 0. In is inactive and is scaled all the same.
    world.At<AlphaGroup>("Group").SetAlpha(0);
    world.At<AlphaGroup>("Group").SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(world.At<Graphic>("Group/In").Alpha(), 0.2f);
    EXPECT_EQ(world.At<Graphic>("Group/Out").Alpha(), 1);
    // The group's own image is not scaled, just those of its children.
    EXPECT_EQ(world.At<Graphic>("Group").Alpha(), 1);
}

TEST(Tabs, ATappedTabWidensAndTakesTheHighlight) {
    TestWorld world;
    world.AddFile("templates/tab.json",
                  R"({"components": {"UiRect": {"size": 100}, "Image": {}, "LayoutElement": {},
        "Tab": {"_tabInput": ".", "_tabAnimation": "."}, "TabInput": {}, "TabAnimation": {"_layoutElement": "."}}})");
    world.Load(R"([{"name": "Bar", "components": {"UiRect": {}, "Canvas": {}, "RowLayout": {},
            "MainMenuTabs": {"tabs": ["A", "B"], "selectedAlphaImage": "Glow"}},
        "children": [{"name": "Glow", "components": {"UiRect": {}}},
                     {"name": "A", "template": "tab"}, {"name": "B", "template": "tab"}]}])");
    // After one step the tabs have their places and the glow lies on A, the tab selected at the
    // start.
    world.Step();
    EXPECT_THAT(world.NodeAt("Bar/Glow").Position(), Near(world.NodeAt("Bar/A").Position()));

    support::Tap(world, world.NodeAt("Bar/B"));
    // Long enough for the widths to settle, with the chosen tab twice as wide as the other.
    world.Run(1.1);
    EXPECT_EQ(world.At<TabAnimation>("Bar/A").GetLayoutWidth(), 250);
    EXPECT_EQ(world.At<TabAnimation>("Bar/B").GetLayoutWidth(), 500);
    EXPECT_THAT(world.NodeAt("Bar/Glow").Position(), Near(world.NodeAt("Bar/B").Position()));
}

TEST(EventTriggerExtensions, ShareOneEntryForEachType) {
    using namespace TW::Kessit::Utilities::EventTriggerExtensions;
    EventTrigger trigger;
    int heard = 0;
    for (int i = 0; i < 2; ++i)
        AddListener(trigger, PointerEventType::Up, &heard, [&](const PointerEvent&) { ++heard; });
    trigger.OnPointerUp({});
    RemoveAllListeners(trigger, PointerEventType::Up);
    trigger.OnPointerUp({});
    EXPECT_EQ(heard, 2);
    // Both listeners shared one entry, which stays after they are removed.
    EXPECT_EQ(trigger.entries.size(), 1u);
}

TEST(SwerveInput, AnnouncesEachFramesScaledMovement) {
    using namespace InputSystem;
    TestWorld world;
    // Model and controller are made before the scene loads, so they are there for InputView.
    auto& model = world.Services().Make<InputModel>(LoadAsset<InputDataSO>("SO/Player/Input Data"));
    world.Services().Make<InputController>(model);
    world.Load(R"([{"name": "Input", "components": {"InputView": {}}}])");
    std::vector<Vec2> heard;
    Node* owner = &world.NodeAt("Input");
    // All three events write to one list, so their order is checked too; a finger going up is
    // marked by -1.
    GameInputEvents::OnFingerDown.Add(owner, [&](Payload down) { heard.push_back(down.Get<Vec2>(0)); });
    GameInputEvents::OnDrag.Add(
        owner, [&](Payload drag) { heard.emplace_back(drag.Get<float>(0), drag.Get<float>(1)); });
    GameInputEvents::OnFingerUp.Add(owner, [&](Payload) { heard.emplace_back(-1); });

    support::Finger finger;
    finger.Press(Vec2(100, 200));
    world.Step();
    // A move of 40 to the right is announced scaled, as 20.
    finger.DragTo({140, 200});
    world.Step();
    // A finger that is held but does not move still announces a drag, of 0.
    world.Step();
    finger.Release();
    world.Step();
    EXPECT_THAT(heard, ElementsAre(Vec2(100, 200), Vec2(0), Vec2(20, 0), Vec2(0), Vec2(-1)));
}

}  // namespace
