/*
 * Boots a world once as a release and once as a debug build, and checks that the notice catches
 * touches only in the latter, until a tap dismisses it.
 */
#include "services/debug/test_debug_mode.h"

#include <gtest/gtest.h>

#include "engine/ui/overlay.h"
#include "services/boot/game_settings.h"
#include "support/finger.h"
#include "support/test_world.h"

TEST(TestDebugMode, OnlyADebugBuildShowsTheNoticeAndOnlyUntilItIsAcknowledged) {
    for (const bool isDebugBuild : {false, true}) {
        support::TestWorld world;
        world.screen.size = {1080, 1920};
        TW::Kessit::GameSettings::GameSettingsSo()->isDebugBuild = isDebugBuild;
        world.Load(R"([{"name": "Notice", "components": {"Canvas": {}, "TestDebugMode": {}}}])");
        world.Step();

        EXPECT_EQ(TestDebugMode::BoxRect(), (Rect{0, 835, 1080, 250}));
        EXPECT_EQ(TestDebugMode::ButtonRect(), (Rect{240, 1110, 600, 200}));
        // The rectangles count y from the top, touches from the bottom: 1200 down lies within the
        // button's 1110 to 1310.
        const Vec2 onButton{540, 1920 - 1200};
        EXPECT_EQ(Overlay::Current().Catches(onButton), isDebugBuild);

        support::Tap(world, onButton);
        world.Step();
        EXPECT_FALSE(Overlay::Current().Catches(onButton));
        // The tap adds this node in a debug build only.
        EXPECT_EQ(world.NodeAt("Notice").Find("DebugButtonActivate") != nullptr, isDebugBuild);
    }
}
