/*
 * Drives the on-screen joystick with a simulated finger and checks where its ring appears and
 * which direction it reports. Tests press at a fixed point, drag by multiples of the ring's radius
 * and read the direction after one step.
 */
#include "engine/ui/ui_rect.h"
#include "game/joystick/variable_joystick.h"
#include "support/finger.h"
#include "support/near.h"
#include "support/test_world.h"

namespace {

struct OnScreenJoystick : testing::Test {
    OnScreenJoystick() {
        world.Load(R"([{"template": "ui/joystick"}])");
        world.Step();
    }

    VariableJoystick& Stick() { return world.At<VariableJoystick>("Joystick"); }
    Node& Ring() { return world.NodeAt("Joystick/Ring"); }

    void Press() {
        finger.Press(kPressedAt);
        world.Step();
    }
    // The offset is measured from the point of the press, not from the last finger position, so
    // pushes do not add up.
    Vec2 Push(Vec2 radii) {
        finger.DragTo(kPressedAt + radii * kRadius);
        world.Step();
        return Stick().Direction();
    }

    static constexpr Vec2 kPressedAt{200, 300};
    static constexpr float kRadius = 72;
    support::TestWorld world;
    support::Finger finger;
};

TEST_F(OnScreenJoystick, AppearsUnderTheFingerAndIsDraggedAlong) {
    EXPECT_FALSE(Ring().IsActive());
    Press();
    EXPECT_TRUE(Ring().IsActive());
    EXPECT_THAT(support::Finger::PointOn(Ring()), Near(kPressedAt));

    // A push of a tenth of the radius lies in the dead zone and gives nothing, while half a radius
    // comes through as it is.
    EXPECT_EQ(Push({0.1f, 0}), Vec2(0));
    EXPECT_THAT(Push({0, -0.5f}), Near(Vec2(0, -0.5f)));
    // Three radii are cut to a length of 1, and the ring is dragged two radii to the right. The
    // finger at one radius is then one radius left of its centre, hence -1.
    EXPECT_THAT(Push({3, 0}), Near(Vec2(1, 0)));
    EXPECT_THAT(Push({1, 0}), Near(Vec2(-1, 0)));

    Stick().ForceInputUp();
    EXPECT_FALSE(Ring().IsActive());
    // The finger is still down, but after the forced release its drag no longer counts.
    EXPECT_EQ(Push({0, 1}), Vec2(0));
}

TEST_F(OnScreenJoystick, StandsUnderThePressWhereverItIsAnchoredOrOnItsPivotWhenThePressMissesItsPlane) {
    Node& joystick = world.NodeAt("Joystick");
    // One that would not follow the finger's first drag.
    Stick().SetMode(JoystickType::Floating);
    for (const Vec2 anchor : {Vec2(0.5f), Vec2(0), Vec2(1, 0.25f)}) {
        for (const bool isEdgeOn : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "anchor " << anchor.x << ", " << anchor.y << ", edge-on " << isEdgeOn);
            world.At<UiRect>("Joystick/Ring").SetAnchor(anchor);
            // Turned by 90 degrees, the joystick is seen edge-on and the press does not hit its
            // plane. The ring then has to appear at the joystick's own position.
            joystick.SetLocalEuler({0, isEdgeOn ? 90 : 0, 0});
            Stick().OnPointerDown({.position = kPressedAt});

            EXPECT_TRUE(Ring().IsActive());
            if (isEdgeOn)
                EXPECT_THAT(Ring().Position(), Near(joystick.Position()));
            else
                EXPECT_THAT(support::Finger::PointOn(Ring()), Near(kPressedAt));
            // Hides the ring again, so that the next round's check shows that its own press has
            // brought it up.
            Stick().ForceInputUp();
        }
    }
}

// Each axis becomes -1, 0 or 1, so a diagonal is longer than 1: a push of -0.5, 0.6 gives -1, 1.
// With 0.2, 0.8 the small part is dropped. These pushes all stay within one radius, so the ring
// does not move between them.
TEST_F(OnScreenJoystick, SnapsToEightDirections) {
    Stick().SetSnapX(true);
    Stick().SetSnapY(true);
    Press();
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.2f, 0.8f}, {0, 1}}, {{-0.5f, 0.6f}, {-1, 1}}, {{0.8f, -0.2f}, {1, 0}}, {{-0.2f, -0.8f}, {0, -1}}};
    for (const auto& [push, direction] : cases) EXPECT_EQ(Push(push), direction);
}

}  // namespace
