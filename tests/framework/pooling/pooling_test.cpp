/*
 * Spawns from the object and particle pools, and grows and cuts a trail of collectibles. Templates
 * are added before the scene that names them is loaded. Growing, following and switching off take
 * time, so the world is advanced before those checks.
 */
#include "framework/pooling/collectible_stack_handler.h"
#include "framework/pooling/object_pooler.h"
#include "framework/pooling/particle_pooler.h"
#include "support/near.h"
#include "support/test_world.h"

namespace {

using namespace TW::Kessit::Utilities;
using support::TestWorld;

TEST(ObjectPooler, HandsOutItsObjectsInACycle) {
    TestWorld world;
    world.AddFile("templates/coin.json", "{}");
    world.Load(R"([{"name": "Hand", "position": [1, 2, 3], "rotation": [0, 90, 0]},
        {"components": {"ObjectPooler": {"Pools": [
            {"Tag": "coin", "Template": "coin", "Size": 2}, {"Tag": "coin", "Template": "coin", "Size": 5}]}}}])");
    ObjectPooler& pooler = *ObjectPooler::Instance();

    Node* first = pooler.Spawn("coin", world.NodeAt("Hand"));
    EXPECT_TRUE(first->IsActive());
    // Spawning at a node puts the object at the node's own place, and with its quarter turn
    // forward points right.
    EXPECT_THAT(first->LocalPosition(), Near(kZero));
    EXPECT_THAT(first->Forward(), Near(kRight));
    EXPECT_NE(pooler.SpawnFromPool("coin"), first);
    // The third spawn is back at the first object, so of the two entries for coin the size of 2
    // counts, not the 5.
    EXPECT_EQ(pooler.Spawn("coin", kZero), first);
    EXPECT_EQ(pooler.Spawn("gem", kZero), nullptr);
}

TEST(ParticlePooler, SwitchesAFinishedEffectOff) {
    TestWorld world;
    world.AddFile("templates/puff.json", R"({"components": {"ParticleSystem": {"duration": 1}}})");
    world.Load(R"([{"components": {"ParticlePooler": {"Pools": [
        {"Tag": "puff", "Template": "puff", "Size": 1, "AutoDeactivate": true}]}}}])");
    const ParticleSystem* puff = ParticlePooler::Instance()->Spawn("puff", kUp);
    // Short of the effect's 1 second, so it must still be playing.
    world.Run(0.7);
    EXPECT_TRUE(puff->IsPlaying());
    EXPECT_TRUE(world.RunUntil([&] { return !puff->GetNode().IsActive(); }, 5));
}

TEST(CollectibleStack, GrowsFollowsItsAnchorAndIsCut) {
    TestWorld world;
    world.AddFile("templates/bead.json", R"({"components": {"StackObject": {"modelHolder": "."}}})");
    world.Load(R"([{"name": "Anchor", "components": {"CollectibleStackHandler": {
        "initTransform": ".", "stackObject": "bead", "CollectWay": "back", "isMexicanWaveOn": true}}}])");
    auto& trail = world.At<CollectibleStackHandler>("Anchor");

    trail.AddCollectableAsync(4);
    world.Run(0.1);
    // Four were asked for, but they join one after another.
    EXPECT_EQ(trail.StackList().size(), 2u);
    EXPECT_TRUE(world.RunUntil([&] { return trail.StackList().back()->GetNode().LocalScale().x > 1.2f; }, 1));
    world.NodeAt("Anchor").SetPosition({5, 0, 0});
    world.Run(3);
    EXPECT_THAT(trail.LastCollectablePos(), Near(Vec3(5, 0, -3.6f)));

    // Handles, not pointers: after the removals they must tell whether the objects still exist.
    const Handle<StackObject> third = trail.StackList()[2], last = trail.StackList()[3];
    trail.RemoveAtFromGivenIndexOfList(3);
    // Cuts the list from index 1 on: third leaves it too but lives on, while last, removed at its
    // own index, is destroyed.
    trail.RemoveAtFromGivenIndexOfList(1);
    world.Step();
    EXPECT_EQ(trail.StackList().size(), 1u);
    EXPECT_TRUE(third);
    EXPECT_FALSE(last);
}

}  // namespace
