/*
 * Checks that records survive the trip to JSON text and back. A record names its members once, in
 * `ListFields`, which serves both directions. The default `Garden`, whose text is `kDefaults`, is
 * the yardstick for writing, for reading a partial text and for a failed reading.
 */
#include "engine/assets/fields.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Soil { Dry, Wet };
constexpr auto EnumNames(Soil) {
    return std::array{"Dry", "Wet"};
}

struct Bed {
    void ListFields(Fields& fields) {
        fields("soil", soil);
        fields("depth", depth);
    }
    Soil soil = Soil::Wet;
    float depth = 2;
};

struct Garden {
    void ListFields(Fields& fields) {
        fields("name", name);
        fields("isOpen", isOpen);
        fields("beds", beds);
    }
    std::string name = "\"Eden\"";
    bool isOpen = false;
    std::vector<Bed> beds{{}, {Soil::Dry, 0.1f}};
};

constexpr auto kDefaults =
    R"({"name":"\"Eden\"","isOpen":false,"beds":[{"soil":1,"depth":2.0},{"soil":0,"depth":0.1}]})";

TEST(Records, AreWrittenInListedOrderWithoutWhiteSpace) {
    EXPECT_EQ(ToJson(Garden{}), kDefaults);
    // Small numbers are written out in decimals, without an exponent.
    EXPECT_EQ(ToJson(Bed{.depth = 2e-5f}), R"({"soil":1,"depth":0.00002})");
}

TEST(Records, ReadingKeepsAbsentFieldsAndPassesOverUnknownOnes) {
    Garden garden;
    // An enum is read by its name here, though it is written as its number: "Dry" comes back as 0.
    ASSERT_TRUE(TryFromJson(R"({"beds":[{"soil":"Dry"}],"gnomes":3})", garden));
    EXPECT_EQ(ToJson(garden), R"({"name":"\"Eden\"","isOpen":false,"beds":[{"soil":0,"depth":2.0}]})");
}

TEST(Records, AFaultyTextChangesNothing) {
    const std::string cases[] = {
        "",
        "[]",
        R"({"isOpen":true)",
        R"({"isOpen":true,"beds":7})",
        R"({"beds":[{"soil":2}]})",
        R"({"beds":[{"depth":1e300}]})",
        "{\"name\":\"\xFF\"}",
        R"({"x":)" + std::string(100'000, '['),
    };
    // Two cases hold a good `isOpen` before the fault, so a reader that wrote members as it went
    // would fail here. Soil 2 is one past the last name, and 1e300 is beyond a float.
    for (const std::string& text : cases) {
        Garden garden;
        EXPECT_FALSE(TryFromJson(text, garden)) << text.substr(0, 40);
        EXPECT_EQ(ToJson(garden), kDefaults);
    }
}

}  // namespace
}  // namespace engine
