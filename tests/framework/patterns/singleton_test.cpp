/*
 * Checks through three scene loads when the singleton keeps the instance it found and when it
 * looks again.
 */
#include "framework/patterns/singleton.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

struct Keeper : Singleton<Keeper> {};
REGISTER_TYPE(Keeper);

TEST(Singletons, AreLookedUpAgainOnlyWhenTheOneFoundIsGone) {
    support::TestWorld world;
    EXPECT_EQ(Keeper::Instance(), nullptr);
    world.Load(R"([{"name": "First", "components": {"Keeper": {}}}])");
    // The null from before is not kept as an answer.
    EXPECT_EQ(Keeper::Instance()->GetNode().Name(), "First");
    world.Load(R"([{"name": "Kept", "components": {"Keeper": {}, "KeepAcrossScenes": {}}}])");
    EXPECT_EQ(Keeper::Instance()->GetNode().Name(), "Kept");
    world.Load(R"([{"name": "Late", "components": {"Keeper": {}}}])");
    // Kept survived the load, so Late is not taken.
    EXPECT_EQ(Keeper::Instance()->GetNode().Name(), "Kept");
}

}  // namespace
