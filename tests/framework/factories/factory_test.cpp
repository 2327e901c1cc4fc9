/*
 * Borrows and returns products of two factories, one asked by pool index and one with a single
 * pool. The fixture adds the templates before it loads the scene that names them. Object identity,
 * node names and allocation counts tell whether a product came from the pool or was newly made.
 */
#include "framework/factories/factory.h"

#include <gmock/gmock.h>

#include "support/allocations.h"
#include "support/test_world.h"

namespace {

using namespace FactorySystem;

struct Pot : FactoryProduct {
    int GetPoolIndex() const override { return 0; }
};
struct PotFactory : BaseLeveledFactory<Pot> {};
struct PlainPotFactory : BaseFactory<Pot> {};
REGISTER_TYPE(Pot);
REGISTER_TYPE(PotFactory);
REGISTER_TYPE(PlainPotFactory);

struct Factories : testing::Test {
    Factories() {
        world.AddFile("templates/red.json", R"({"name": "Red", "components": {"Pot": {}}})");
        world.AddFile("templates/blue.json", R"({"name": "Blue", "components": {"Pot": {}}})");
        // Four pooled products over two templates make two of each.
        world.Load(R"([{"name": "Shelf"}, {"name": "Pots", "components": {
            "PotFactory": {"_poolHolder": ".", "_productsInfo": [{"productPoolCount": 4, "productTemplates": ["red", "blue"]}]},
            "PlainPotFactory": {"_poolHolder": ".", "_productInfo": {"productTemplates": ["red"]}}}}])");
    }

    support::TestWorld world;
};

TEST_F(Factories, StartWithAnEvenMixAndGrowWhenEmpty) {
    auto& factory = world.At<PotFactory>("Pots");
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(factory.GetProduct(0).GetNode().Name());
    EXPECT_THAT(names, testing::UnorderedElementsAre("Red", "Red", "Blue", "Blue"));
    // The fifth finds the pool empty, so one more is made: 4 + 1 = 5 Pots, counting inactive ones.
    EXPECT_FALSE(factory.GetProduct(0).GetNode().IsActive());
    EXPECT_EQ(Scene::Current().FindAll<Pot>(true).size(), 5u);
}

TEST_F(Factories, OneGivenBackTwiceIsHeldOnceAndComesOutFirst) {
    auto& factory = world.At<PlainPotFactory>("Pots");
    Pot& pot = factory.GetProduct();
    factory.AddToPool(pot);
    factory.AddToPool(pot);
    EXPECT_EQ(&factory.GetProduct(), &pot);
    // Were the pot held twice, this second call would hand it out again while it is already lent.
    EXPECT_NE(&factory.GetProduct(), &pot);
}

TEST_F(Factories, AWarmPoolAllocatesNothing) {
    auto& factory = world.At<PotFactory>("Pots");
    Node& shelf = world.NodeAt("Shelf");
    const auto lend = [&] {
        Pot& pot = factory.GetProduct(0);
        pot.OnRelease(kUp, &shelf);
        world.Step();
        factory.AddToPool(pot);
    };
    // Long enough for the world to have made the systems of its fixed step.
    world.Run(0.1);
    // One round before the measured one, so that whatever is made on first use is already there.
    lend();
    EXPECT_EQ(support::AllocationsDuring(lend), 0u);
    // AddToPool must also take the pot off the shelf it was released on.
    EXPECT_EQ(shelf.FirstChild(), nullptr);
}

}  // namespace
