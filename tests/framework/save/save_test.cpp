#include <gtest/gtest.h>

#include "framework/save/data_entity.h"
#include "support/test_world.h"

namespace {

struct BedSaveData : SaveSystem::DataModel<BedSaveData> {
    explicit BedSaveData(std::string_view id) { InitializeData({"North", id}); }
    void ListFields(Fields& fields) {
        fields("plants", plants);
        fields("isWatered", isWatered);
    }
    int plants = 2;
    bool isWatered = true;
};

struct SaveRecords : testing::Test {
    support::TestWorld world;
    Preferences& preferences = SystemOf<Preferences>();
};

TEST_F(SaveRecords, StoreTheirDefaultsAtOnceAndLoadWhatWasSaved) {
    BedSaveData bed("7");
    EXPECT_EQ(preferences.GetString("BedSaveData_North_7"), R"({"plants":2,"isWatered":true})");
    bed.plants = 9;
    bed.SaveData();
    EXPECT_EQ(BedSaveData("7").plants, 9);
    EXPECT_EQ(BedSaveData("8").plants, 2);
}

TEST_F(SaveRecords, ADamagedTextIsSetAsideAndLeavesAllDefaults) {
    for (const char* text : {R"({"plants":9,"isW)", R"({"plants":9,"isWatered":"yes"})", ""}) {
        preferences.SetString("BedSaveData_North_7", text);
        EXPECT_EQ(BedSaveData("7").plants, 2);
        EXPECT_EQ(preferences.GetString("BedSaveData_North_7_damaged", "none"), text);
        EXPECT_EQ(world.TakeErrors().size(), 1u);
    }
}

TEST_F(SaveRecords, EntitiesNeedAWellFormedFreeId) {
    using TW::Kessit::StageData;
    StageData stage;
    for (const std::string& id : {std::string("ab1"), std::string(33, 'a'), std::string("ab-12")})
        EXPECT_FALSE(stage.Register(id)) << id;
    ASSERT_TRUE(stage.Register("aB12"));
    EXPECT_FALSE(stage.Register("other"));
    EXPECT_FALSE(StageData().Register("aB12"));

    stage.Save();
    stage.Load();
    EXPECT_EQ(preferences.GetString("__ENTITY(StageData)#aB12"), "{}");
    EXPECT_EQ(StageData::Get("aB12"), &stage);
    stage.UnRegister();
    EXPECT_TRUE(StageData::Ids().empty());
}

}  // namespace
