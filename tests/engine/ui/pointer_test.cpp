/*
 * Presses, drags and taps are fed to a small interface, and the tests check who hears them. The
 * button and the pad behind it both append words to one string, heard, so its content shows the
 * receivers and the order of events. TapAt and Swipe return that string and empty it, which lets
 * several gestures follow each other in one test; tests that drive the finger directly read it
 * themselves. Input takes effect when the world steps, so each gesture needs steps after it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/overlay.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// A panel with a button, over a pad that fills the screen as the joystick's does.
class Pointer : public testing::Test {
protected:
    Pointer() {
        // Top is drawn over Pad by its sort order. The panel has an image but no listener, so it
        // swallows taps. The button has no image of its own and is hit through its child Face. The
        // pad catches pointers although its colour is fully transparent.
        world.Load(R"([
            {"name": "Top", "components": {"Canvas": {"sortOrder": 1}}, "children": [
                {"name": "Panel", "components": {"UiRect": {"size": 600}, "Image": {}}, "children": [
                    {"name": "Buy", "components": {"UiRect": {"size": 200}, "Button": {}}, "children": [
                        {"name": "Face", "components": {"Image": {}}}]}]}]},
            {"name": "Pad", "components": {"Canvas": {}, "Image": {"color": "#00000000"}, "EventTrigger": {}}}])");
        Buy().OnClick.Add(this, [this] { heard += "buy "; });
        auto& entries = world.At<EventTrigger>("Pad").entries;
        using enum PointerEventType;
        // The first pair is spelled out because the type of the list is deduced from it. The
        // listener copies kind, as the list is gone after the loop.
        for (const auto& kind : {std::pair(Down, "down "), {Drag, "drag "}, {Up, "up "}, {Click, "click "}}) {
            entries.push_back({kind.first});
            entries.back().listeners.Add(this, [this, kind](const PointerEvent&) { heard += kind.second; });
        }
    }

    Button& Buy() { return world.At<Button>("Top/Panel/Buy"); }

    std::string TapAt(Vec2 point) {
        support::Tap(world, point);
        return std::exchange(heard, {});
    }

    std::string Swipe(Vec2 from, Vec2 to) {
        finger.Press(from);
        finger.DragTo(to);
        // The drag has to be delivered while the finger is still down, so time runs before the
        // release.
        world.Run(0.05);
        finger.Release();
        world.Step();
        return std::exchange(heard, {});
    }

    // Canvas units are half a pixel on this 540 by 960 screen: the button covers x 220 to 320 and
    // y 430 to 530, the panel x 120 to 420 and y 330 to 630.
    static constexpr Vec2 kOnButton{270, 480}, kOnPanel{270, 600}, kOutside{20, 20};

    support::TestWorld world;
    support::Finger finger;
    std::string heard;
};

TEST_F(Pointer, GoesToTheTopMostGraphicAndUpToItsListener) {
    EXPECT_EQ(TapAt(kOnButton), "buy ");
    EXPECT_EQ(TapAt(kOnPanel), "");
    EXPECT_EQ(TapAt(kOutside), "down up click ");

    world.At<Image>("Top/Panel").SetCatchesPointer(false);
    EXPECT_EQ(TapAt(kOnPanel), "down up click ");
    world.At<Canvas>("Top").SetEnabled(false);
    EXPECT_EQ(TapAt(kOnButton), "down up click ");
}

TEST_F(Pointer, StaysWithTheListenerThatWasPressed) {
    EXPECT_EQ(Swipe(kOutside, kOnButton), "down drag up ");
    EXPECT_EQ(Swipe(kOnButton, kOutside), "");
}

TEST_F(Pointer, AButtonThatIsSwitchedOffOrScaledAwayIsNotClicked) {
    // A button that is switched off or disabled still covers the pad, so nobody hears the tap.
    // Scaled to nothing, the panel covers no point and the pad gets it.
    Buy().SetInteractable(false);
    EXPECT_EQ(TapAt(kOnButton), "");
    Buy().SetInteractable(true);
    Buy().SetEnabled(false);
    EXPECT_EQ(TapAt(kOnButton), "");
    Buy().SetEnabled(true);
    world.NodeAt("Top/Panel").SetLocalScale(kZero);
    EXPECT_EQ(TapAt(kOnButton), "down up click ");
}

TEST_F(Pointer, AMaskCoversEarlierSiblingsOnly) {
    UiRect& mask = UiRect::Create("Mask", world.NodeAt("Top"));
    mask.SetSize({5000, 5000});
    mask.GetNode().Add<Image>();
    EXPECT_EQ(TapAt(kOnButton), "");
    // The mask was added last and so lay on top. Giving the panel its index puts the panel after
    // it, yet the mask still hides the pad, whose canvas is below.
    world.NodeAt("Top/Panel").SetSiblingIndex(mask.GetNode().SiblingIndex());
    EXPECT_EQ(TapAt(kOnButton), "buy ");
    EXPECT_EQ(TapAt(kOutside), "");
}

TEST_F(Pointer, LosingFocusReleasesWithoutAClick) {
    finger.Press(kOutside);
    world.Run(0.05);
    EXPECT_TRUE(Input::Current().Touches().front().overInterface);
    world.SetFocus(false);
    world.Step();
    EXPECT_EQ(heard, "down up ");
}

TEST_F(Pointer, AListenerMayBeDestroyedWhileHeld) {
    finger.Press(kOnButton);
    world.Step();
    // The button goes away in the middle of a press. The rest of the gesture must neither reach it
    // nor be handed to the pad.
    world.NodeAt("Top").Destroy();
    world.Step();
    finger.DragTo(kOnPanel);
    world.Step();
    finger.Release();
    world.Step();
    EXPECT_EQ(heard, "");
}

TEST_F(Pointer, AButtonShowsItsPressWhileGameTimeStandsStill) {
    Time::SetScale(0);
    finger.Press(kOnButton);
    world.Step();
    EXPECT_LT(Buy().DrawnScale(), 0.95f);
    finger.Release();
    // The scale is still zero here, so the button can only get back to its full size by real time.
    world.Run(0.3);
    EXPECT_EQ(Buy().DrawnScale(), 1);
}

TEST_F(Pointer, AnOverlayButtonCountsFromTheTopAndCoversTheCanvases) {
    struct Notice : Component {
        void OnOverlay() override { clicks += Overlay::Current().Button({0, 0, 100, 50}, "OK", {}); }
        int clicks = 0;
    };
    const Notice& notice = world.NodeAt("Pad").Add<Notice>();
    EXPECT_EQ(TapAt({50, 25}), "down up click ");
    // The overlay measures y downwards and the pointer upwards, so the button lies at y 910 to 960
    // and its middle at 960 - 25 = 935. A press that began elsewhere and is released on it is no
    // click.
    Swipe({50, 25}, {50, 935});
    EXPECT_EQ(notice.clicks, 0);
    EXPECT_EQ(TapAt({50, 935}), "");
    EXPECT_EQ(notice.clicks, 1);
}

}  // namespace
}  // namespace engine
