#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While this exists no file of the process can take another byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class Storage : public testing::Test {
protected:
    Storage() {
        Log::OnMessage.Add(this, [this](std::string_view message, auto...) { logged.emplace_back(message); });
    }
    ~Storage() override { Log::OnMessage.RemoveAll(this); }

    /// Runs `sql` on a connection of its own and returns the first column of each row.
    std::vector<std::string> Query(const char* sql) const {
        std::vector<std::string> rows;
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        const auto keep = [](void* kept, int, char** columns, char**) {
            static_cast<std::vector<std::string>*>(kept)->emplace_back(columns[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, keep, &rows, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
        return rows;
    }
    std::vector<std::string> StoredRows() const {
        return Query("SELECT key || '=' || quote(value) FROM preferences ORDER BY key");
    }

    support::TempFolder temp;
    DataFolder folder{temp.Path()};
    const std::string path = folder.PreferencesPath();
    std::vector<std::string> logged;
};

TEST_F(Storage, WritesReachTheDatabaseAtTheCommitAndSurviveARestart) {
    {
        Preferences preferences(path);
        preferences.SetInt("money", 1);
        preferences.SetInt("money", -7);
        preferences.SetString("it's", "12");
        preferences.SetString("none", {});
        EXPECT_EQ(preferences.GetInt("money"), -7);
        EXPECT_THAT(StoredRows(), ElementsAre());

        preferences.Commit();
        EXPECT_THAT(StoredRows(), ElementsAre("it's='12'", "money=-7", "none=''"));
        preferences.SetInt("money", 30);
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("money"), 30);
    EXPECT_EQ(preferences.GetString("it's"), "12");
    EXPECT_EQ(preferences.GetString("none", "fallback"), "");
    EXPECT_FALSE(preferences.HasKey("Money"));
}

TEST_F(Storage, AValueOfTheWrongTypeOrRangeReadsAsTheDefault) {
    Query(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES "
        "('text', '5'), ('huge', 2147483648), ('real', 1.5), ('blob', x'35'), ('null', NULL), (NULL, 1)");
    const Preferences preferences(path);
    for (const char* key : {"text", "huge", "real", "blob", "null"})
        EXPECT_EQ(preferences.GetInt(key, 9), 9) << key;
    for (const char* key : {"huge", "real", "blob", "null"})
        EXPECT_EQ(preferences.GetString(key, "x"), "x") << key;
}

TEST_F(Storage, ADamagedDatabaseIsMovedAsideAndTheStoreStartsAfresh) {
    const std::function<void()> damages[] = {
        [&] { folder.Write("preferences.sqlite", "not a database, but somebody's only save"); },
        [&] { std::filesystem::resize_file(path, 5000); },
        [&] { Query("DROP TABLE preferences; CREATE TABLE preferences(other)"); },
    };
    for (const auto& damage : damages) {
        damage();
        Preferences preferences(path);
        EXPECT_FALSE(preferences.HasKey("money"));
        preferences.SetInt("money", 5);
        preferences.Commit();
        EXPECT_THAT(StoredRows(), ElementsAre("money=5"));
    }
    EXPECT_EQ(folder.Read("preferences.sqlite.damaged"), "not a database, but somebody's only save");
    EXPECT_THAT(logged, ElementsAre(HasSubstr(".damaged,"), HasSubstr(".damaged2"), HasSubstr(".damaged3")));
}

TEST_F(Storage, AFailedCommitIsLoggedOnceAndTriedAgain) {
    Preferences preferences(path);
    preferences.SetInt("money", 5);
    {
        const FullDisk fullDisk;
        for (int frame = 0; frame < 200; ++frame) preferences.Commit();
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_THAT(StoredRows(), ElementsAre());

    for (int frame = 0; frame < 100; ++frame) preferences.Commit();
    EXPECT_THAT(StoredRows(), ElementsAre("money=5"));
}

TEST_F(Storage, AFailedFileWriteLeavesTheOldText) {
    folder.Write("queue", "old");
    EXPECT_THROW((FullDisk(), folder.Write("queue", "new")), std::runtime_error);
    EXPECT_EQ(folder.Read("queue"), "old");

    folder.Delete("queue");
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
    EXPECT_THROW(folder.Read("queue"), std::runtime_error);
}

TEST_F(Storage, AFolderThatIsTakenOrUnwritableIsRefused) {
    EXPECT_THAT([&] { DataFolder{temp.Path()}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    folder.Write("file", "");
    EXPECT_THAT([&] { DataFolder{temp.PathOf("file/below")}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot write to the data folder")));
}

}  // namespace
}  // namespace engine
