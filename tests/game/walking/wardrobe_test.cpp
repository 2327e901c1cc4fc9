/*
 * Checks how a wardrobe picks looks, first for bare meshes and then through the real customer
 * pool. The early tests pass `Choose` the looks now worn and append its answer, so their own list
 * stands for the shop. The last test leaves that to the controller and reads it back with
 * `Worn()`. A look points at its mesh, so a figure has to outlive the looks made from it.
 */
#include "game/walking/wardrobe.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/mesh_renderer.h"
#include "game/customers/customer_controller.h"
#include "game/customers/customer_npc.h"
#include "small_shop.h"

namespace {

using Units::Wardrobe;
using Look = Wardrobe::Look;

/// A figure that has the dyes given, from 1.
Mesh FigureWith(std::initializer_list<int> dyes) {
    Mesh figure;
    for (const int dye : dyes) figure.dyeColors.at(dye - 1) = Vec3(0.5f);
    return figure;
}

Wardrobe& WardrobeWith(support::TestWorld& world, const nlohmann::json& colors) {
    // Braced pairs that begin with a string become JSON keys and values, so this is one node whose
    // `Wardrobe` component has `colors` as its fields. The wardrobe lives in that world, and the
    // reference must not outlast it.
    world.Load(nlohmann::json::array({{{"name", "Pool"}, {"components", {{"Wardrobe", colors}}}}}).dump());
    return world.At<Wardrobe>("Pool");
}

/// A wardrobe with so many colours for each dye, all far apart.
Wardrobe& WardrobeOf(support::TestWorld& world, std::array<int, kDyeCount> counts) {
    nlohmann::json colors;
    const char* names[] = {"skins", "hair", "clothes", "accents"};
    // `next` runs on across the dyes, so no colour comes twice, even between skins and hair. Its
    // base-4 digits pick the channels: 6 gives 2, 1 and 0, which is #AA5500. From 64 on, blue
    // would outgrow its two hex digits. A dye with a count of 0 gets no key.
    for (int dye = 0, next = 0; dye < kDyeCount; ++dye)
        for (int i = 0; i < counts[dye]; ++i, ++next)
            colors[names[dye]].push_back(
                fmt::format("#{:02X}{:02X}{:02X}", next % 4 * 85, next / 4 % 4 * 85, next / 16 * 85));
    return WardrobeWith(world, colors);
}

TEST(Wardrobe, NoLookRepeatsWhileThereAreMoreLooksThanShoppers) {
    // The looks outnumber the shoppers each time: 4 * 3 = 12 for 11, twice 16 for 31, 5 for 4. In
    // the second case the first figure has 16 of the 31 shoppers, so all its looks are out and a
    // newcomer on it must get the very one just given up.
    const struct {
        std::array<int, kDyeCount> colors;
        std::vector<Mesh> figures;
        int shoppers;
    } cases[] = {
        {{4, 3, 0, 0}, {FigureWith({1, 2})}, 11},
        {{2, 2, 2, 2}, {FigureWith({1, 2, 3, 4}), FigureWith({1, 2, 3, 4})}, 31},
        {{5, 9, 9, 9}, {FigureWith({1})}, 4},  // the other dyes are not on this figure
        {{6, 7, 9, 9}, {FigureWith({1, 2, 3, 4}), FigureWith({1, 2, 3}), FigureWith({2, 4})}, 20},
    };
    for (const auto& c : cases) {
        support::TestWorld world;
        const Wardrobe& wardrobe = WardrobeOf(world, c.colors);
        RandomGenerator random(7);
        std::vector<Look> worn;
        // As in the store: the one who leaves is any, and the pool hands out a figure of the same kind.
        const auto comeIn = [&](const Mesh& figure) {
            const Look look = wardrobe.Choose(figure, worn);
            EXPECT_EQ(look.mesh, &figure);
            EXPECT_EQ(std::ranges::count(worn, look), 0) << c.shoppers << " shoppers";
            worn.push_back(look);
        };
        for (int i = 0; i < c.shoppers; ++i) comeIn(c.figures[i % c.figures.size()]);
        for (int turn = 0; turn < 300; ++turn) {
            const auto leaving = worn.begin() + random.Range(0, c.shoppers);
            // The mesh belongs to the case, so this reference outlives the erased look; the
            // iterator does not.
            const Mesh& figure = *leaving->mesh;
            worn.erase(leaving);
            comeIn(figure);
        }
    }
}

TEST(Wardrobe, ShoppersOfOneFigureShareNoColourWhileThereAreEnough) {
    support::TestWorld world;
    const Wardrobe& wardrobe = WardrobeOf(world, {4, 4, 4, 4});
    const Mesh figure = FigureWith({1, 2, 3, 4}), other = FigureWith({1, 2, 3, 4});
    // Two on another mesh already wear colours 0 and 1 of each dye. They must not count against
    // `figure`, whose four shoppers need all four colours.
    std::vector<Look> worn = {{&other, {0, 0, 0, 0}}, {&other, {1, 1, 1, 1}}};
    for (int i = 0; i < 4; ++i) worn.push_back(wardrobe.Choose(figure, worn));

    for (int dye = 0; dye < kDyeCount; ++dye) {
        std::set<int> colors;
        for (const Look& look : worn | std::views::drop(2)) colors.insert(look.colors[dye]);
        EXPECT_EQ(colors.size(), 4u) << "dye " << dye + 1;
    }
}

TEST(Wardrobe, OnceEveryLookIsWornTheLeastWornRepeats) {
    support::TestWorld world;
    // The figure takes dye 2 as well, but there is no hair colour, so three looks serve 8
    // shoppers: 3 + 3 + 2.
    const Wardrobe& wardrobe = WardrobeOf(world, {3, 0, 0, 0});
    const Mesh figure = FigureWith({1, 2});
    std::vector<Look> worn;
    for (int i = 0; i < 8; ++i) worn.push_back(wardrobe.Choose(figure, worn));

    std::map<int, int> wearers;
    for (const Look& look : worn) ++wearers[look.colors[0]];
    std::vector<int> counts;
    for (const auto& [color, count] : wearers) counts.push_back(count);
    std::ranges::sort(counts);
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 3}));
}

TEST(Wardrobe, ColoursThatRunIntoEachOtherComeLast) {
    const Mesh figure = FigureWith({1, 2});
    {
        support::TestWorld world;
        const Wardrobe& wardrobe =
            WardrobeWith(world, {{"skins", {"#000000", "#FFFFFF"}}, {"hair", {"#080808", "#808080"}}});
        std::vector<Look> worn;
        // Three of the four pairs stand apart; #000000 with #080808 does not. Shoppers 4 and 5
        // must therefore repeat a clear pair rather than take the unused alike one.
        for (int i = 0; i < 5; ++i) {
            worn.push_back(wardrobe.Choose(figure, worn));
            EXPECT_NE(worn.back().colors, (std::array{0, 0, 0, 0})) << "shopper " << i + 1;
        }
    }
    support::TestWorld world;
    EXPECT_EQ(WardrobeWith(world, {{"skins", {"#000000"}}, {"hair", {"#080808"}}}).Choose(figure, {}).mesh,
              &figure)
        << "a look of alike colours is still a look when there is no other";
}

TEST(Wardrobe, CustomersAreDressedAsTheyComeInAndGiveTheirLookBackAsTheyLeave) {
    support::SmallShop shop;
    auto& door = shop.Controller<Units::CustomerNpcs::CustomerController>();
    std::vector<Units::CustomerNpcs::CustomerNpc*> customers;
    for (int i = 0; i < 12; ++i) customers.push_back(&door.EnableCustomerNpc());
    const Wardrobe& wardrobe = shop.At<Wardrobe>("Customers");
    EXPECT_EQ(wardrobe.Worn().size(), 12u);

    const auto looks = [](const MeshRenderer& renderer) {
        // Copies the dyes, so that shoppers compare by colour values.
        return std::pair(renderer.GetMesh(), std::vector(renderer.Dyes().begin(), renderer.Dyes().end()));
    };
    for (size_t i = 0; i < customers.size(); ++i) {
        const auto& renderer = customers[i]->GetNode().Require<MeshRenderer>();
        ASSERT_EQ(renderer.Dyes().size(), static_cast<size_t>(kDyeCount));
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(looks(renderer), looks(customers[j]->GetNode().Require<MeshRenderer>()))
                << i << ", " << j;
    }

    door.DisableNpc(*customers[3]);
    EXPECT_EQ(wardrobe.Worn().size(), 11u);
    EXPECT_EQ(&door.EnableCustomerNpc(), customers[3]) << "the pool hands back the last one in";
    EXPECT_EQ(wardrobe.Worn().size(), 12u);
}

}  // namespace
