#include "engine/animation/reach.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// A body ring of 0.3 on the hips, a head of 0.2 with a feather that sticks out to 0.6, and an arm to 0.9.
struct Figure : testing::Test {
    Figure() {
        const auto add = [&](Vec3 position, uint8_t joint) {
            mesh.vertices.push_back({.position = position});
            mesh.skin.push_back({.joints = {joint, 0, 0, 0}});
        };
        for (int i = 0; i < 8; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / 8;
            add({0.3f * std::cos(angle), 1, 0.3f * std::sin(angle)}, 0);
        }
        for (const float x : {0.2f, -0.2f, 0.f}) add({x, 1.5f, x == 0 ? 0.2f : 0}, 1);
        add({0.6f, 1.6f, 0}, 1);
        add({0.9f, 1.2f, 0}, 2);
        mesh.skeleton = &skeleton;
    }

    const Skeleton skeleton{
        {{JointIdOf("hips"), -1, {}}, {JointIdOf("head"), 0, {}}, {JointIdOf("arm"), 0, {}}}};
    Mesh mesh;
};

TEST_F(Figure, ReachesAsFarAsItsPartsAndLeavesTheRestOut) {
    const struct {
        std::vector<ReachPart> parts;
        float reach;
    } cases[] = {
        {{{JointIdOf("hips")}}, 0.3f},
        {{{JointIdOf("head")}}, 0.6f},         // the feather
        {{{JointIdOf("head"), 0.75f}}, 0.2f},  // without it
        {{{JointIdOf("hips")}, {JointIdOf("head"), 0.75f}}, 0.3f},
        {{{JointIdOf("arm")}}, 0.9f},
        {{}, 0.f},
    };
    for (const auto& [parts, reach] : cases) EXPECT_NEAR(MeasureReach(mesh, parts, {}), reach, 1e-5f);
}

TEST_F(Figure, ReachesFurtherInTheFarthestPoseOfAClipOrOfAMix) {
    // The hips sway out by 0.15 halfway through, and carry the head with them.
    Clip sway;
    sway.duration = 1;
    sway.tracks.push_back({JointIdOf("hips"), {{0, 0.5f, 1}, {kZero, {0.15f, 0, 0}, kZero}}, {}, {}});
    Clip still;
    still.duration = 2;
    const ReachPart body[] = {{JointIdOf("hips")}, {JointIdOf("head"), 0.75f}};
    const ReachPart head[] = {{JointIdOf("head"), 0.75f}};
    const struct {
        std::vector<LinearMixer::Mix> gaits;
        float body, head;
    } cases[] = {
        {{{&sway, &sway, 0}}, 0.45f, 0.35f},
        {{{&still, &sway, 0.5f}}, 0.375f, 0.275f},  // half the sway, in step
        {{{&sway, &still, 1}}, 0.3f, 0.2f},         // the still one alone
        {{{&still, &still, 0}, {&sway, &still, 0.2f}}, 0.42f, 0.32f},
    };
    for (const auto& [gaits, reachOfBody, reachOfHead] : cases) {
        EXPECT_NEAR(MeasureReach(mesh, body, gaits), reachOfBody, 1e-5f);
        EXPECT_NEAR(MeasureReach(mesh, head, gaits), reachOfHead, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
