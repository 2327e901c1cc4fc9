/*
 * Checks how records and entities are kept as JSON text in the preferences. A record is loaded or
 * first stored by its constructor and written by SaveData; a stored text it cannot use is moved to
 * a second key and the defaults apply. Entities register an id first and are saved and loaded by
 * explicit calls.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "framework/save/data_entity.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace {

struct BedSaveData : SaveSystem::DataModel<BedSaveData> {
    // The parts are joined to the type's name to make the key, as in BedSaveData_North_7 for id 7.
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
    // Must follow world, since members are initialized in order and the world has to exist before
    // its system is looked up.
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
    const char* texts[] = {R"({"plants":9,"isW)", R"({"plants":9,"isWatered":"yes"})", ""};
    for (int bed = 0; const char* text : texts) {
        const std::string id = std::to_string(bed++);
        preferences.SetString("BedSaveData_North_" + id, text);
        // The second text has a good 9 for plants, yet 2 comes back: one bad field discards the
        // whole record.
        EXPECT_EQ(BedSaveData(id).plants, 2);
        EXPECT_EQ(preferences.GetString("BedSaveData_North_" + id + "_damaged", "none"), text);
        EXPECT_EQ(world.TakeErrors().size(), 1u);
    }
}

TEST(SavedRecordsOfAnotherType, AreSetAsideAsStoredAndADamageAgainKeepsTheFirstCopy) {
    const support::TempFolder folder;
    const std::string path = folder.PathOf("preferences.sqlite");
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // The value column has no type, so SQLite keeps the blob, the real and the integer as they
    // are.
    ASSERT_EQ(
        sqlite3_exec(database,
                     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES "
                     "('BedSaveData_North_1', x'7b00ff'), ('BedSaveData_North_2', 0.1 + 0.2), "
                     "('BedSaveData_North_3', 7)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(database);
    // The first original is given with its length because the zero byte would otherwise end the
    // string.
    const std::pair<std::string, std::string> originals[] = {
        {"BedSaveData_North_1", std::string("{\0\xff", 3)},
        {"BedSaveData_North_2", "0.30000000000000004"},
        {"BedSaveData_North_3", "7"},
    };
    {
        support::TestWorld world(60, 1, folder.Path());
        for (int bed = 1; bed <= 3; ++bed) EXPECT_EQ(BedSaveData(std::to_string(bed)).plants, 2);
        // Damages the same key again: this makes the fourth error, and the copy set aside before
        // must not be replaced.
        world.preferences.SetString("BedSaveData_North_1", "{");
        BedSaveData("1");
        EXPECT_EQ(world.TakeErrors().size(), 4u);
    }
    // Opened after the world is gone, so this reads what reached the file.
    const engine::Preferences preferences(path);
    for (const auto& [key, original] : originals)
        EXPECT_EQ(preferences.GetString(key + "_damaged"), original) << key;
}

TEST_F(SaveRecords, EntitiesNeedAWellFormedFreeId) {
    using TW::Kessit::StageData;
    StageData stage;
    // Too short, too long, and with a character that is neither letter nor digit.
    for (const std::string& id : {std::string("ab1"), std::string(33, 'a'), std::string("ab-12")})
        EXPECT_FALSE(stage.Register(id)) << id;
    ASSERT_TRUE(stage.Register("aB12"));
    // An entity keeps its one id, and a taken id is refused to another entity.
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
