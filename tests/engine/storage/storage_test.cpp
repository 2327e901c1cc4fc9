/*
 * Exercises the saved game's store on real SQLite files and with real failures of the system.
 * Helpers make one file unopenable, forbid writes, mount a tiny disk or freeze a file, each for a
 * limited time. A test treats the life of one Preferences object as one run of the game: it saves,
 * closes, spoils files, opens again and checks values, notices, log and leftovers. Opening also
 * makes the copy that later recoveries use, so the number and order of openings is part of each
 * test.
 */
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/preferences_recovery.h"
#include "engine/storage/regular_file.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

/// The one file that the disk cannot open now, as a bad sector under its inode can make it.
std::string unreadableFile;

}  // namespace
}  // namespace engine

// Defined in the test program, this is found before the C library's function of the same name, so
// calls from linked libraries come here too. Paths are compared as text: a test must set the
// file's name exactly as the tested code spells it.
extern "C" int open(const char* path, int flags, ...) {
    // RTLD_NEXT searches beyond this program. An ordinary lookup would find this very function,
    // and the call would never end.
    static const auto systemOpen = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    std::va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = flags & (O_CREAT | O_TMPFILE) ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    if (!engine::unreadableFile.empty() && engine::unreadableFile == path) {
        // The tests expect this error's text, "Input/output error", in the cause that the store
        // reports.
        errno = EIO;
        return -1;
    }
    return systemOpen(path, flags, mode);
}

// SQLite opens its files by the other name of the same call.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While this exists no file of the process can take another byte.
class FullDisk {
public:
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without being root.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        // A write beyond the limit raises SIGXFSZ, which would end the process. Once it is ignored
        // the write fails with an error instead, which is what the tested code has to handle. The
        // signal stays ignored afterwards.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// A disk of its own, of `size` bytes and room for `files` files and folders, mounted over `path` while this
/// exists. Mounting takes root.
class SmallDisk {
public:
    // Without root the mount fails and the path stays an ordinary folder of the real disk. A test
    // must therefore ask IsMounted before it fills anything, or it would fill that disk.
    SmallDisk(std::string path, int size, int files = 1000) : _path(std::move(path)) {
        std::filesystem::create_directories(_path);
        _isMounted = mount("tmpfs", _path.c_str(), "tmpfs", 0,
                           fmt::format("size={},nr_inodes={}", size, files).c_str()) == 0;
    }
    ~SmallDisk() {
        // A detached mount goes from the folder tree at once, even if a file on it is still open,
        // so the temporary folder around it can be removed.
        if (_isMounted) umount2(_path.c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return _isMounted; }
    /// Takes the room that is left, as another program might.
    void Fill() {
        // Stops at the first write that the disk refuses; there is no other end to the loop.
        std::ofstream filler(Filler(), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) continue;
    }
    /// Takes the files that are left, so that no new one can be made.
    void TakeFiles() {
        // The files are closed at once and stay empty, so they use up the disk's file count and
        // not its room. If three can be made, they are filler0 to filler2 and _files becomes 3,
        // which is the count that Free goes by.
        for (int file = 0; std::ofstream(fmt::format("{}{}", Filler(), file)); ++file) _files = file + 1;
    }
    /// Takes all of the room but `bytes`.
    void FillBut(std::uintmax_t bytes) {
        // Fills first and then gives back, so the result does not depend on what the disk held
        // before. The filler must be larger than `bytes`, or the subtraction wraps round.
        Fill();
        std::filesystem::resize_file(Filler(), std::filesystem::file_size(Filler()) - bytes);
    }
    void Free() {
        // Removing a file that is not there is no error, so this undoes Fill and TakeFiles alike,
        // whichever was used.
        std::filesystem::remove(Filler());
        for (; _files > 0; --_files) std::filesystem::remove(fmt::format("{}{}", Filler(), _files - 1));
    }

private:
    std::string Filler() const { return _path + "/filler"; }

    std::string _path;
    bool _isMounted = false;
    int _files = 0;
};

/// Makes the file at `path` immutable while this exists, as `chattr +i` does: not even root may then change,
/// rename or remove it. That takes root, and a file system that keeps the flag.
class Immutable {
public:
    explicit Immutable(const std::string& path) : _file(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        // False when the file cannot be opened, when the file system has no such flag or when the
        // process may not set it. Tests then leave the case out instead of failing.
        _isSet = _file >= 0 && SetFlag(true);
    }
    ~Immutable() {
        // The flag has to go before the file can be removed or replaced, so this object must end
        // before its folder is cleaned.
        if (_isSet) SetFlag(false);
        close(_file);
    }

    bool IsSet() const { return _isSet; }

private:
    bool SetFlag(bool isSet) const {
        int flags = 0;
        // The present flags are read first, so that the change touches one bit and leaves the
        // others as they were.
        if (ioctl(_file, FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = isSet ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ioctl(_file, FS_IOC_SETFLAGS, &flags) == 0;
    }

    int _file;
    bool _isSet = false;
};

class Storage : public testing::Test {
protected:
    Storage() {
        // The handler writes to this fixture, so the destructor must take it out again: a message
        // logged after the test would reach a dead object.
        Log::OnMessage.Add(this, [this](std::string_view message, auto...) { logged.emplace_back(message); });
    }
    ~Storage() override { Log::OnMessage.RemoveAll(this); }

    /// Runs `sql` on a connection of its own and returns the first column of each row.
    std::vector<std::string> Query(const char* sql) const {
        std::vector<std::string> rows;
        sqlite3* database = nullptr;
        // SQLite makes a missing file when it is first written to, and some tests build a save
        // from nothing this way. Being a separate connection, it sees what has been committed and
        // not what a store still holds in memory.
        sqlite3_open(path.c_str(), &database);
        const auto keep = [](void* kept, int, char** columns, char**) {
            // SQLite hands over NULL as a null pointer, so a query's first column must not be
            // NULL.
            static_cast<std::vector<std::string>*>(kept)->emplace_back(columns[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, keep, &rows, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
        return rows;
    }
    std::vector<std::string> StoredRows() const {
        // quote() keeps the types apart: the text 12 shows as '12' and the number -7 as -7.
        return Query("SELECT key || '=' || quote(value) FROM preferences ORDER BY key");
    }

    // The order matters: the folder is opened on the temporary one and the path comes from the
    // folder. In the reverse order of destruction the temporary folder goes last.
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
        // The query succeeds and gives no row, so the table is there from the start and the values
        // are still in memory.
        EXPECT_THAT(StoredRows(), ElementsAre());

        preferences.Commit();
        EXPECT_THAT(StoredRows(), ElementsAre("it's='12'", "money=-7", "none=''"));
        // There is no commit after this one: the store writes it when it is destroyed.
        preferences.SetInt("money", 30);
    }
    const Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("money"), 30);
    EXPECT_EQ(preferences.GetString("it's"), "12");
    // An empty text that was stored is a value, so the default is not used.
    EXPECT_EQ(preferences.GetString("none", "fallback"), "");
    EXPECT_FALSE(preferences.HasKey("Money"));
}

TEST_F(Storage, AValueOfTheWrongTypeOrRangeReadsAsTheDefault) {
    // 2147483648 is one more than an int can hold. The last row has NULL as its key, which SQLite
    // allows in such a table, and loading must get past it.
    Query(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES "
        "('text', '5'), ('huge', 2147483648), ('real', 1.5), ('blob', x'35'), ('null', NULL), (NULL, 1)");
    const Preferences preferences(path);
    for (const char* key : {"text", "huge", "real", "blob", "null"})
        EXPECT_EQ(preferences.GetInt(key, 9), 9) << key;
    // The row "text" is missing here because it is a proper string. Numbers are not turned into
    // text, just as the text '5' was not turned into a number above.
    for (const char* key : {"huge", "real", "blob", "null"})
        EXPECT_EQ(preferences.GetString(key, "x"), "x") << key;
}

TEST_F(Storage, ADamagedDatabaseIsMovedAsideAndTheStoreStartsAfresh) {
    // Each damage is done to what the round before left: a file that is no database, one cut off
    // inside a page, and a sound database whose table has the wrong columns.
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
    // The first damaged file still has its text after two more were moved aside, so a name that is
    // taken is not used again; later ones get a number.
    EXPECT_EQ(folder.Read("preferences.sqlite.damaged"), "not a database, but somebody's only save");
    EXPECT_THAT(logged, ElementsAre(HasSubstr(".damaged,"), HasSubstr(".damaged2"), HasSubstr(".damaged3")));
}

/// Each page of a database starts with its kind, after the file's header on the first page.
std::vector<std::size_t> PagesOfRecords(const std::string& file, std::size_t pageSize) {
    constexpr char kLeafOfATable = 0x0d;
    std::vector<std::size_t> pages;
    // The result counts pages from 0. An incomplete page at the end is passed over, and on the
    // first page the kind stands after the 100 bytes of the header.
    for (std::size_t page = 0; (page + 1) * pageSize <= file.size(); ++page)
        if (file[page * pageSize + (page == 0 ? 100 : 0)] == kLeafOfATable) pages.push_back(page);
    return pages;
}

std::string Scribbled(std::string file, std::size_t offset, std::size_t size) {
    // The fixed seed gives the same damage in each run of the tests. The range must lie inside the
    // file, which keeps its length.
    std::mt19937 random(5);
    for (std::size_t at = offset; at < offset + size; ++at) file[at] = static_cast<char>(random());
    return file;
}

TEST_F(Storage, ADamagedPageCostsTheRecordsOnItOrTheRunSinceTheLastStartWhicheverIsLess) {
    {
        Preferences preferences(path);
        for (int shelf = 0; shelf < 300; ++shelf)
            preferences.SetString(
                fmt::format("ShelfSaveData_{:03}", shelf),
                fmt::format(R"({{"stock":[{},2,3],"name":"shelf {} by the door"}})", shelf, shelf));
        preferences.SetInt("money", 10);
    }
    // 300 shelves and the money make 301 records. The next opening copies this state before
    // anything changes, so a return to the copy must give exactly these rows.
    const std::vector<std::string> atStart = StoredRows();
    {
        // This run adds 100 records and changes one. Going back to the copy would lose all of
        // that, while one bad page loses a few dozen records, so the cheaper way depends on where
        // the damage is.
        Preferences preferences(path);
        preferences.SetInt("money", 20);
        for (int area = 0; area < 100; ++area)
            preferences.SetString(fmt::format("PurchasableSaveData_Area_{:03}", area),
                                  R"({"isPurchased":true})");
    }
    const std::vector<std::string> sound = StoredRows();
    const std::string soundFile = folder.Read("preferences.sqlite");
    const std::size_t pageSize = std::stoul(Query("PRAGMA page_size").at(0));
    const std::vector<std::size_t> pagesOfRecords = PagesOfRecords(soundFile, pageSize);
    // With fewer pages the middle one could hold too large a share of the records, and the limits
    // below would not fit.
    ASSERT_GT(pagesOfRecords.size(), 4u);

    const struct {
        const char* name;
        std::size_t offset, size;
        bool isRestored;
    } damages[] = {
        {"a page of records in the middle", pagesOfRecords[pagesOfRecords.size() / 2] * pageSize, pageSize,
         false},
        {"the first page", 0, pageSize, true},
        {"the header", 0, 100, true},
    };
    for (int run = 1; const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each round starts from the sound file again, but the copy and the files set aside stay
        // in the folder, which is why the damaged files are numbered by round.
        const std::string damaged = Scribbled(soundFile, damage.offset, damage.size);
        folder.Write("preferences.sqlite", damaged);
        logged.clear();
        { const Preferences preferences(path); }

        // The damaged file is kept byte for byte, also when the game goes on from something else.
        EXPECT_EQ(
            folder.Read(fmt::format("preferences.sqlite.damaged{}", run == 1 ? "" : std::to_string(run))),
            damaged);
        ++run;
        const std::vector<std::string> left = StoredRows();
        if (damage.isRestored) {
            EXPECT_THAT(logged, ElementsAre(HasSubstr("goes back to where it stood at ")));
            EXPECT_EQ(left, atStart);
            continue;
        }
        EXPECT_THAT(logged, ElementsAre(HasSubstr("records that could still be read")));
        // What was read back must be as it was stored: records may be missing, but none may be
        // changed or made up.
        EXPECT_THAT(sound, testing::IsSupersetOf(left));
        // A page holds a few dozen records of this size.
        EXPECT_GT(left.size() + 60, sound.size());
        // Of 401 records, 342 to 399 must be left, so the damage did cost some.
        EXPECT_LT(left.size() + 1, sound.size());
    }
}

TEST_F(Storage, ADamagedIndexOfTheKeysIsMendedFromTheTableAndCostsNothingOfTheLastRun) {
    {
        // Makes 22 records. A later run changes one of them and adds none, so the number of
        // records cannot tell the save from its older copy.
        Preferences preferences(path);
        for (int shelf = 0; shelf < 20; ++shelf) preferences.SetInt(fmt::format("shelf{}", shelf), shelf);
        preferences.SetString("CurrencySaveData", "money 10");
        preferences.SetString("HrUpgradesSavaData", "office 1");
    }
    // The copy of this start holds as many records as the save, one of them older.
    { Preferences(path).SetString("CurrencySaveData", "money 20"); }
    const std::string sound = folder.Read("preferences.sqlite");
    const std::size_t pageSize = std::stoul(Query("PRAGMA page_size").at(0));
    // SQLite counts pages from 1, while offsets in the file need them from 0. The one index is the
    // one SQLite makes for the text key.
    const std::size_t index =
        std::stoul(Query("SELECT rootpage FROM sqlite_schema WHERE type = 'index'").at(0)) - 1;
    const std::string office = Query("SELECT rowid FROM preferences WHERE key = 'HrUpgradesSavaData'").at(0);

    // In a small save each key of the index is followed by its record's rowid, in one byte from 2 to 127.
    std::string wrongRowid = sound;
    const std::size_t wallet = wrongRowid.find("CurrencySaveData", index * pageSize);
    // This also fails when the key was not found, as the position is then the largest possible
    // number.
    ASSERT_LT(wallet, (index + 1) * pageSize);
    // The wallet's entry in the index now leads to the office's record. A write that looks up the
    // wallet by this index would overwrite the office instead.
    wrongRowid[wallet + std::strlen("CurrencySaveData")] = static_cast<char>(std::stoi(office));
    const struct {
        const char* name;
        std::string file;
    } damages[] = {
        {"one wrong rowid, which a quick check passes", wrongRowid},
        {"a scribbled page of the index", Scribbled(sound, index * pageSize, pageSize)},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        folder.Write("preferences.sqlite", damage.file);
        {
            Preferences preferences(path);
            EXPECT_EQ(preferences.RecoveryNotice(),
                      "The save was damaged: the game goes on from what could be read");
            // The copy still says "money 10", so this value shows that the table was read and not
            // the copy.
            EXPECT_EQ(preferences.GetString("CurrencySaveData"), "money 20");
            preferences.SetString("CurrencySaveData", "money 30");
        }
        // A second start shows where the write went: the wallet has it, and the office still has
        // its own text.
        const Preferences preferences(path);
        EXPECT_EQ(preferences.GetString("CurrencySaveData"), "money 30");
        EXPECT_EQ(preferences.GetString("HrUpgradesSavaData"), "office 1");
        EXPECT_EQ(preferences.GetInt("shelf19"), 19);
        EXPECT_THAT(Query("PRAGMA integrity_check"), ElementsAre("ok"));
    }
}

TEST_F(Storage, ASaveThatHoldsMoreThanTheGamesTableIsMendedByItsRowsIntoAFileOfTheGamesOwn) {
    constexpr const char* kTable = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";
    constexpr const char* kRows =
        "INSERT INTO preferences VALUES ('CurrencySaveData', 'money 10'), ('area', 'bought')";
    // Each of these opens as a sound database, but a write by the game would go wrong: it would
    // change another record, be refused, or fail on a column left empty. So a check of the file's
    // integrity alone does not find them.
    const struct {
        const char* name;
        std::string save;
    } foreign[] = {
        {"a trigger that sells the area back at each save of the wallet",
         fmt::format(
             "{}; {}; CREATE TRIGGER sell AFTER UPDATE ON preferences WHEN new.key = 'CurrencySaveData' "
             "BEGIN UPDATE preferences SET value = 'unbought' WHERE key = 'area'; END",
             kTable, kRows)},
        {"a trigger that refuses every write",
         fmt::format(
             "{}; {}; CREATE TRIGGER refuse BEFORE UPDATE ON preferences BEGIN SELECT RAISE(ABORT, 'not "
             "now'); END",
             kTable, kRows)},
        {"a column that the game does not fill",
         "CREATE TABLE preferences(key TEXT PRIMARY KEY, value, since NOT NULL); INSERT INTO preferences "
         "VALUES "
         "('CurrencySaveData', 'money 10', 1), ('area', 'bought', 1)"},
        {"a table without rowids", fmt::format("{} WITHOUT ROWID; {}", kTable, kRows)},
    };
    for (const auto& save : foreign) {
        SCOPED_TRACE(save.name);
        // Each round needs an empty folder, as a copy or a damaged file from the round before
        // would change what the start does.
        for (const auto& file : std::filesystem::directory_iterator(temp.Path()))
            std::filesystem::remove(file);
        Query(fmt::format("PRAGMA journal_mode=WAL; {}", save.save).c_str());
        {
            Preferences preferences(path);
            EXPECT_EQ(preferences.GetString("CurrencySaveData"), "money 10");
            preferences.SetString("CurrencySaveData", "money 20");
            // This key is new, while the wallet's is already there, so both an insert and an
            // update are tried.
            preferences.SetInt("shelf", 1);
            preferences.Commit();
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
        }
        // The area is still bought although the wallet was saved, so the trigger did not come
        // along.
        EXPECT_THAT(StoredRows(), ElementsAre("CurrencySaveData='money 20'", "area='bought'", "shelf=1"));
        // The index that SQLite makes for the key has no text of its own and is left out. No
        // trigger and no other table may remain.
        EXPECT_THAT(Query("SELECT sql FROM sqlite_schema WHERE sql IS NOT NULL"),
                    ElementsAre("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)"));
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
        { const Preferences copied(path); }
        // The opening before this one has copied the mended save. The copy is itself a database,
        // so it can be opened like a save to look inside.
        EXPECT_THAT(Preferences(CopyAtStartPath(path)).GetString("area"), "bought");
    }
}

TEST_F(Storage, AFailedCommitIsLoggedOnceAndTriedAgain) {
    Preferences preferences(path);
    preferences.SetInt("money", 5);
    {
        const FullDisk fullDisk;
        // 200 commits stand for 200 frames. All of them fail, yet a single message is expected.
        for (int frame = 0; frame < 200; ++frame) preferences.Commit();
    }
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Cannot save")));
    // The limit on file size gives another error than a disk without room, so the failure is not
    // DiskFull.
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::Other);
    EXPECT_THAT(StoredRows(), ElementsAre());

    // The store does not try again at each commit. 100 frames are enough to reach its next try.
    for (int frame = 0; frame < 100; ++frame) preferences.Commit();
    EXPECT_THAT(StoredRows(), ElementsAre("money=5"));
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
}

TEST_F(Storage, AProgramThatHoldsTheSaveLockedKeepsNoFrameWaiting) {
    { Preferences(path).SetInt("shelves", 10); }
    // A viewer that takes the whole file for itself, readers and all, for as long as it is open.
    sqlite3* viewer = nullptr;
    sqlite3_open(path.c_str(), &viewer);
    ASSERT_EQ(
        sqlite3_exec(viewer, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // The save is locked before the store opens it. The value can still be read, and the lock is
    // given as the cause that nothing can be written.
    Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("shelves"), 10);
    EXPECT_THAT(preferences.FailureCause(), HasSubstr("locked"));

    preferences.SetInt("money", 5);
    // Four tries to open the save again, each of which would wait as long as the start did.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 200; ++frame) preferences.Commit();
    // The limit is for all 200 frames together, so no try may wait for the lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_NE(preferences.LastFailure(), Preferences::Failure::None);

    // Closing the connection drops its lock. What was set meanwhile must then reach the file
    // beside the old record.
    sqlite3_close(viewer);
    for (int frame = 0; frame < 100; ++frame) preferences.Commit();
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
    EXPECT_THAT(StoredRows(), ElementsAre("money=5", "shelves=10"));
}

TEST_F(Storage, TheLogIsMovedIntoTheDatabaseBeforeItGrowsLarge) {
    Preferences preferences(path);
    const std::string record(300, 'r');
    // 40 records of some 300 bytes are written over and over. Each commit adds at least one page
    // to the log, so at 4096 bytes a page 600 commits would come to more than 2.4 million bytes if
    // nothing were moved.
    for (int frame = 0; frame < 600; ++frame) {
        preferences.SetString(fmt::format("record{}", frame % 40), record + std::to_string(frame));
        preferences.SetInt("money", frame);
        preferences.Commit();
    }
    EXPECT_LT(std::filesystem::file_size(path + "-wal"), 300'000);
    // The records alone take about 40 × 300 = 12,000 bytes, so the database file must hold them
    // itself and not leave them in the log.
    EXPECT_GT(std::filesystem::file_size(path), 12'000);
    EXPECT_THAT(Query("SELECT value FROM preferences WHERE key = 'money'"), ElementsAre("599"));
}

TEST_F(Storage, OnAFullDiskTheLogMakesRoomAndWhatCannotBeStoredWaitsForRoom) {
    SmallDisk disk(temp.PathOf("disk"), 1024 * 1024);
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    const DataFolder small(temp.PathOf("disk"));
    const std::string smallPath = small.PreferencesPath();
    {
        // This run closes normally before the main one starts, so the large record is already
        // stored when the log begins to grow.
        Preferences first(smallPath);
        first.SetString("records", std::string(6000, 'r'));
    }
    Preferences preferences(smallPath);
    for (int frame = 0; frame < 5; ++frame) {
        preferences.SetInt("money", frame);
        preferences.Commit();
    }
    // Taken while the store is open, as the log is to be compared with itself after the next
    // commit.
    const auto logSize = std::filesystem::file_size(smallPath + "-wal");

    // The log still holds what it has not moved into the database: cutting it makes room for this commit.
    disk.Fill();
    preferences.SetInt("money", 50);
    preferences.Commit();
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
    // The commit went through on a full disk and the log is now shorter than before, so the room
    // came from the log.
    EXPECT_LT(std::filesystem::file_size(smallPath + "-wal"), logSize);

    // This one does not fit at all. It stays in memory, and is stored with later changes once there is room.
    preferences.SetString("records", std::string(200'000, 's'));
    preferences.Commit();
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::DiskFull);
    // This change is small, but it waits together with the large one: the store still reports a
    // full disk after 100 more frames.
    preferences.SetInt("money", 70);
    for (int frame = 0; frame < 100; ++frame) preferences.Commit();
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::DiskFull);

    disk.Free();
    for (int frame = 0; frame < 100; ++frame) preferences.Commit();
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
    // More than a hundred failed commits give one message, and the recovery gives another.
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Cannot save"), HasSubstr("saved again")));
    const Preferences reopened(smallPath);
    // Both values must be there: the one that did not fit and the one that was set while it
    // waited.
    EXPECT_EQ(reopened.GetInt("money"), 70);
    EXPECT_EQ(reopened.GetString("records"), std::string(200'000, 's'));
}

/// A save of `records` shelves as it stands at the start of a run, with its copy beside it.
void SaveShelves(const std::string& path, int records) {
    { Preferences(path).SetInt("shelves", records); }
    // This second opening is the start of the run and copies the save as it is now. In a fresh
    // folder the copy then holds just "shelves", and the single shelves set below are in the save
    // alone until another start.
    Preferences preferences(path);
    for (int shelf = 0; shelf < records; ++shelf) preferences.SetInt(fmt::format("shelf{}", shelf), shelf);
}

TEST_F(Storage, AnEmptyOrMissingSaveBesideACopyOfAGameIsThatGame) {
    // All three leave nothing to play, by an empty file, no file and an empty table. In each case
    // the copy has the better claim.
    const std::function<void()> losses[] = {
        [&] { std::filesystem::resize_file(path, 0); },
        [&] { std::filesystem::remove(path); },
        // A sound database, as another program can leave it.
        [&] { Query("DELETE FROM preferences"); },
    };
    for (const auto& lose : losses) {
        SaveShelves(path, 20);
        lose();
        logged.clear();
        {
            Preferences preferences(path);
            // This key was set before the copy was made, so the copy is able to give it back.
            EXPECT_EQ(preferences.GetInt("shelves"), 20);
            EXPECT_THAT(preferences.RecoveryNotice(), HasSubstr(": back to "));
        }
        EXPECT_THAT(logged, ElementsAre(HasSubstr("goes back to where it stood")));
        // The next start keeps the copy, which the save still matches.
        EXPECT_EQ(Preferences(path).GetInt("shelves"), 20);
        EXPECT_EQ(Preferences(CopyAtStartPath(path)).GetInt("shelves"), 20);
    }

    // A save that holds less than the copy, though sound, never takes its place.
    SaveShelves(path, 20);
    { const Preferences copied(path); }
    std::filesystem::remove(path);
    // Makes a sound save with one record, fewer than the copy beside it holds.
    Query(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES ('shelves', "
        "1)");
    // The save is played as it is, with its 1, while the larger copy is not overwritten.
    EXPECT_EQ(Preferences(path).GetInt("shelves"), 1);
    EXPECT_EQ(Preferences(CopyAtStartPath(path)).GetInt("shelves"), 20);

    // Nor does an older save that holds as many records, as a backup put back can be.
    SaveShelves(path, 20);
    // Here the number of records stays the same and only a value differs: the copy comes to hold
    // 30, the file put back holds 20. The save is played and the copy keeps the 30.
    const std::string older = folder.Read("preferences.sqlite");
    { Preferences(path).SetInt("shelves", 30); }
    { const Preferences copied(path); }
    folder.Write("preferences.sqlite", older);
    EXPECT_EQ(Preferences(path).GetInt("shelves"), 20);
    EXPECT_EQ(Preferences(CopyAtStartPath(path)).GetInt("shelves"), 30);

    // Deleting the folder starts again.
    for (const auto& file : std::filesystem::directory_iterator(temp.Path())) std::filesystem::remove(file);
    // With the copy gone too there is nothing to go back to, and this is a new game.
    EXPECT_FALSE(Preferences(path).HasKey("shelves"));
}

TEST_F(Storage, NothingAtItsNamesKeepsTheCopyFromBeingMadeAnew) {
    const std::string copy = path + ".at-start";
    // Each case blocks a name that the copying needs. The third hands back an object that keeps
    // the file frozen; the others have nothing to hold and give null.
    const struct {
        const char* name;
        std::function<std::unique_ptr<Immutable>()> make;
    } cases[] = {
        {"a folder at its temporary name",
         [&] {
             std::filesystem::create_directories(copy + ".tmp/somebody's");
             return nullptr;
         }},
        {"a folder at its name",
         [&] {
             std::filesystem::remove(copy);
             std::filesystem::create_directories(copy + "/somebody's");
             return nullptr;
         }},
        {"an older copy that cannot be changed", [&] { return std::make_unique<Immutable>(copy); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all is needed because the cases leave folders that are not empty.
        for (const auto& file : std::filesystem::directory_iterator(temp.Path()))
            std::filesystem::remove_all(file.path());
        SaveShelves(path, 10);
        // Must live to the end of the round, since the flag is cleared when it ends, and must end
        // before the next round cleans the folder.
        const std::unique_ptr<Immutable> immutable = c.make();
        if (immutable && !immutable->IsSet()) continue;
        // This start has to make a new copy in spite of what is in the way, and without complaint.
        EXPECT_EQ(Preferences(path).RecoveryNotice(), "");

        folder.Write("preferences.sqlite", "not a database any more");
        const Preferences preferences(path);
        EXPECT_THAT(preferences.RecoveryNotice(), HasSubstr("The save was damaged: back to "));
        // The copy from SaveShelves was made before shelf9 was set. That it is found now shows
        // that the start above made a newer copy.
        EXPECT_EQ(preferences.GetInt("shelf9"), 9);
    }
}

TEST_F(Storage, ARecoverySaysWhenItsCopyWasMadeAndAStartSaysWhenItCannotMakeOne) {
    SaveShelves(path, 10);
    { const Preferences copied(path); }
    // As a start that could not copy the save would leave it.
    std::tm made{
        .tm_min = 30, .tm_hour = 10, .tm_mday = 1, .tm_mon = 2, .tm_year = 2025 - 1900, .tm_isdst = -1};
    // Local time, with daylight saving left to the system; months count from 0, so 2 is March. The
    // notice is expected to show the same clock time.
    const std::time_t madeAt = std::mktime(&made);
    // Access and change time in turn; the notice takes the copy's age from its file.
    const timespec times[] = {{madeAt, 0}, {madeAt, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (path + ".at-start").c_str(), times, 0), 0);
    folder.Write("preferences.sqlite", "");
    EXPECT_EQ(Preferences(path).RecoveryNotice(), "The save was empty: back to 10:30 on 1 March 2025");

    SmallDisk disk(temp.PathOf("disk"), 1024 * 1024);
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    const DataFolder small(temp.PathOf("disk"));
    { Preferences(small.PreferencesPath()).SetString("records", std::string(300'000, 'r')); }
    // Room for the log of the save, but not for its copy.
    disk.FillBut(100 * 1024);
    const Preferences preferences(small.PreferencesPath());
    // A copy that does not fit is no failure to save: the store keeps working and only the notice
    // tells of it.
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
    EXPECT_EQ(preferences.RecoveryNotice(), "No copy of the save could be kept: the disk is full");
}

TEST_F(Storage, WhatAnInterruptedRecoveryLeftIsUsedIfWholeAndRemovedIfNot) {
    SaveShelves(path, 10);
    // The name under which a recovery writes the new save before it takes the damaged one's place.
    const std::string replacement = path + ".restored.tmp";
    // Beside a sound save it is stale, however many records it holds.
    {
        // As many records as the save has, but each with -1, so that it would show at once if they
        // were taken over.
        Preferences leftover(replacement);
        for (int shelf = 0; shelf < 11; ++shelf) leftover.SetInt(fmt::format("shelf{}", shelf), -1);
    }
    {
        const Preferences preferences(path);
        EXPECT_EQ(preferences.GetInt("shelf9"), 9);
        EXPECT_EQ(preferences.RecoveryNotice(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(replacement));
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));

    {
        // Holds 15 shelves where the save and the copy have 10, so shelf14 can come from here
        // alone.
        Preferences leftover(replacement);
        for (int shelf = 0; shelf < 15; ++shelf) leftover.SetInt(fmt::format("shelf{}", shelf), shelf);
    }
    // As the recovery left it after the damaged file was set aside: its replacement is whole.
    std::filesystem::rename(path, path + ".damaged");
    {
        // The save is missing, a damaged one is set aside and a whole replacement stands ready:
        // the start finishes what was interrupted.
        const Preferences preferences(path);
        EXPECT_TRUE(preferences.HasKey("shelf14"));
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_FALSE(std::filesystem::exists(replacement + suffix));

    // One cut short while it was written holds nothing, and the save stays.
    folder.Write("preferences.sqlite.restored.tmp", "");
    // A journal beside an empty file must go as well. Left there, it would lie next to whatever is
    // written under this name later.
    folder.Write("preferences.sqlite.restored.tmp-journal", std::string(512, 'j'));
    EXPECT_TRUE(Preferences(path).HasKey("shelf14"));
    EXPECT_FALSE(std::filesystem::exists(replacement));
    EXPECT_FALSE(std::filesystem::exists(replacement + "-journal"));
}

TEST_F(Storage, AFileThatCannotBeReadNowIsLeftAsItIsForTheNextStart) {
    const std::string copy = CopyAtStartPath(path);
    const std::string replacement = path + ".restored.tmp";
    // A save of 20 shelves and its copy.
    const auto saveAnew = [&] {
        // Plain remove is enough here, as these rounds leave files and no folders.
        for (const auto& file : std::filesystem::directory_iterator(temp.Path()))
            std::filesystem::remove(file);
        // The opening after it makes the copy hold every shelf as well, so save and copy agree
        // before a step spoils one of them.
        SaveShelves(path, 20);
        const Preferences copied(path);
    };
    // One run while `unreadable` cannot be opened, until the disk reads it again halfway.
    const auto play = [&](const std::string& unreadable, int shelves) {
        // Set before the store opens, as the start is what must meet the unreadable file.
        unreadableFile = unreadable;
        Preferences preferences(path);
        EXPECT_EQ(preferences.GetInt("shelves"), shelves);
        EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::Other);
        EXPECT_EQ(preferences.FailureCause(), std::filesystem::path(unreadable).filename().string() +
                                                  " cannot be read (Input/output error)");
        EXPECT_EQ(preferences.RecoveryNotice(), "The save could not be read: it is left for the next start");
        // From here on every file opens again. The store must still not write for the rest of the
        // run, because it may have started from older values.
        unreadableFile.clear();
        // What is played here is not written, as it may not be the latest game.
        preferences.SetInt("shelves", 1);
        for (int frame = 0; frame < 100; ++frame) preferences.Commit();
    };

    // An empty save is not taken for a new game while its copy cannot be read.
    saveAnew();
    // The start finds an empty save and cannot ask the copy. It plays with nothing, leaves the
    // file at 0 bytes, and the next start gets the 20 shelves from the copy.
    std::filesystem::resize_file(path, 0);
    play(copy, 0);
    EXPECT_EQ(std::filesystem::file_size(path), 0);
    EXPECT_EQ(Preferences(path).GetInt("shelves"), 20);

    // Nor is a replacement that an earlier start left removed. Though it holds less than the copy, it is
    // later.
    saveAnew();
    { Preferences(replacement).SetInt("shelves", 30); }
    std::filesystem::remove(path);
    // The run uses the copy with its 20. The replacement with 30 must survive and no new save may
    // appear, or the next start would not find the later game.
    play(replacement, 20);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Preferences(path).GetInt("shelves"), 30);

    // A save that cannot be read is played from its copy.
    saveAnew();
    { Preferences(path).SetInt("shelves", 30); }
    const std::string save = folder.Read("preferences.sqlite");
    // The save says 30 and its copy 20. The run shows the older number, and the save's bytes stay
    // as they are.
    play(path, 20);
    EXPECT_EQ(folder.Read("preferences.sqlite"), save);

    // A copy that cannot be read stays, though the save is later.
    const std::string kept = folder.Read("preferences.sqlite.at-start");
    unreadableFile = copy;
    {
        // The save itself opens, so the game goes on as usual. The copy is not replaced merely
        // because it could not be looked at.
        const Preferences preferences(path);
        EXPECT_EQ(preferences.GetInt("shelves"), 30);
        EXPECT_EQ(preferences.RecoveryNotice(),
                  "The copy of the save could not be read: it is left for the next start");
    }
    // The name is shared by the whole program and would spoil later tests if it stayed set.
    unreadableFile.clear();
    EXPECT_EQ(folder.Read("preferences.sqlite.at-start"), kept);
}

TEST_F(Storage, ADamagedSaveThatCannotBeReplacedStaysWhereItIs) {
    SaveShelves(path, 10);
    // Losing the first 100 bytes, the file's header, makes the whole file unreadable as a
    // database.
    const std::string damaged = Scribbled(folder.Read("preferences.sqlite"), 0, 100);
    folder.Write("preferences.sqlite", damaged);
    {
        const FullDisk fullDisk;
        Preferences preferences(path);
        EXPECT_EQ(preferences.GetInt("shelves"), 10);
        EXPECT_NE(preferences.LastFailure(), Preferences::Failure::None);
        // The notice says "is damaged" while the bad file is still in place, and "was damaged"
        // once it has been replaced.
        EXPECT_THAT(preferences.RecoveryNotice(), HasSubstr("The save is damaged: back to "));
        preferences.SetInt("money", 5);
        for (int frame = 0; frame < 100; ++frame) preferences.Commit();
    }
    // With no room for a replacement the damaged file must not be moved: the folder would
    // otherwise have no save at all. Nor may half a replacement stay behind.
    EXPECT_EQ(folder.Read("preferences.sqlite"), damaged);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(path + ".restored.tmp"));

    // With room again, the next start recovers.
    EXPECT_EQ(Preferences(path).GetInt("shelves"), 10);
    // The recovery that was put off sets the file aside now, with the same bytes.
    EXPECT_EQ(folder.Read("preferences.sqlite.damaged"), damaged);
}

/// Things that may stand at a name of the save's folder where the game would put a file of its own.
const struct {
    const char* name;
    // Puts the thing at the path it is given, where nothing may stand yet.
    std::function<void(const std::string&)> make;
} kThingsInTheWay[] = {
    {"a link to itself", [](const std::string& at) { std::filesystem::create_symlink(at, at); }},
    {"a link to nothing", [](const std::string& at) { std::filesystem::create_symlink(at + ".gone", at); }},
    {"a folder with a file in it",
     [](const std::string& at) { std::filesystem::create_directories(at + "/somebody's"); }},
    {"a pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
};

TEST_F(Storage, NothingAtTheNamesOfARecoveryStopsIt) {
    // Opening a pipe can wait for ever. The alarm then ends the process, so the test cannot hang.
    alarm(60);
    for (const char* suffix : {".restored.tmp", ".restored.tmp-journal", ".damaged", ".damaged-wal",
                               ".damaged-shm", "-wal", "-shm"})
        for (const auto& thing : kThingsInTheWay) {
            SCOPED_TRACE(fmt::format("{} at {}", thing.name, suffix));
            for (const auto& file : std::filesystem::directory_iterator(temp.Path()))
                std::filesystem::remove_all(file.path());
            SaveShelves(path, 10);
            folder.Write("preferences.sqlite", Scribbled(folder.Read("preferences.sqlite"), 0, 100));
            // Comes after the save is closed and spoiled, so that the recovery is the first to
            // meet it.
            thing.make(path + suffix);
            // A thrown error would otherwise end the test at the first bad pair; this way each of
            // the 7 × 4 pairs is tried. The second opening shows that the money reached a file and
            // was not just kept in memory.
            EXPECT_NO_THROW({
                {
                    Preferences preferences(path);
                    EXPECT_EQ(preferences.GetInt("shelves"), 10);
                    EXPECT_THAT(preferences.RecoveryNotice(), HasSubstr("The save was damaged"));
                    preferences.SetInt("money", 5);
                    preferences.Commit();
                    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
                }
                EXPECT_EQ(Preferences(path).GetInt("money"), 5);
            });
        }
    alarm(0);
}

TEST_F(Storage, FilesThatAreNoFilesAreRefusedAtOnce) {
    // A pipe that nobody writes to holds whoever opens it for ever: the alarm ends a test that waits.
    alarm(20);
    ASSERT_EQ(mkfifo(temp.PathOf("pipe").c_str(), 0600), 0);
    // Gives zeros without end, so reading it whole would not finish.
    std::filesystem::create_symlink("/dev/zero", temp.PathOf("device"));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", temp.PathOf("socket").c_str());
    // Binding is what makes the socket's file in the folder.
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"pipe", "device", "socket"}) {
        EXPECT_THAT([&] { folder.Read(name); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("(it is not a regular file)")));
        EXPECT_THAT([&] { OpenRegularFile(temp.PathOf(name), true); },
                    ThrowsMessage<UnusableFile>(HasSubstr("(it is not a regular file)")));
    }
    // A file that is missing is an ordinary answer and gives null, unlike one of the wrong kind,
    // which throws.
    EXPECT_EQ(OpenRegularFile(temp.PathOf("nothing")), nullptr);

    SaveShelves(path, 10);
    // The pipe at the copy's name is tried first, then one at the log's. The second is still there
    // for the checks at the end.
    for (const char* suffix : {".at-start", "-wal"}) {
        SCOPED_TRACE(suffix);
        std::filesystem::remove(path + suffix);
        ASSERT_EQ(mkfifo((path + suffix).c_str(), 0600), 0);
        Preferences preferences(path);
        EXPECT_EQ(preferences.GetInt("shelves"), 10);
    }
    close(listener);
    // Of the save, only the log is no file: the save is read, and not written.
    Preferences preferences(path);
    EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::Other);
    EXPECT_EQ(preferences.FailureCause(), "preferences.sqlite-wal: it is not a regular file");
    alarm(0);
}

/// A rollback journal that another database left when a program stopped halfway through its transaction, as
/// a later opening of that database would roll back.
std::string HotJournalOfAnotherDatabase(const std::string& path) {
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    // A cache of one page writes the changed pages out before the commit, and the journal first.
    sqlite3_exec(other,
                 "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; CREATE TABLE preferences(key TEXT PRIMARY "
                 "KEY, value); WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO preferences SELECT 'other' || i, i FROM n; BEGIN; UPDATE preferences SET value "
                 "= randomblob(300)",
                 nullptr, nullptr, nullptr);
    // Read while the transaction is still open: closing the connection rolls it back and takes the
    // journal away.
    std::ifstream journal(path + "-journal", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(journal), {}};
    sqlite3_close(other);
    return text;
}

TEST_F(Storage, ARollbackJournalBesideTheSaveOrItsCopyIsMovedAsideUnread) {
    alarm(60);
    const std::string hot = HotJournalOfAnotherDatabase(temp.PathOf("other.sqlite"));
    // Makes sure that the journal was really written out, or the case below would test next to
    // nothing.
    ASSERT_GT(hot.size(), 4096u);
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } journals[] = {
        {"a pipe", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"the journal of another database", [&](const std::string& at) { std::ofstream(at) << hot; }},
        {"a socket",
         [](const std::string& at) {
             // The socket's file stays in the folder after the socket itself is closed, so there
             // is nobody behind it.
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{.sun_family = AF_UNIX};
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", at.c_str());
             ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             close(listener);
         }},
    };
    for (const char* database : {"preferences.sqlite", "preferences.sqlite.at-start"})
        for (const auto& journal : journals) {
            SCOPED_TRACE(fmt::format("{} beside {}", journal.name, database));
            // The other database's files stay; only what belongs to the save is cleared between
            // rounds.
            for (const auto& file : std::filesystem::directory_iterator(temp.Path()))
                if (file.path().filename().string().starts_with("preferences")) std::filesystem::remove(file);
            SaveShelves(path, 300);
            const std::string at = temp.PathOf(database) + "-journal";
            journal.make(at);
            {
                Preferences preferences(path);
                // Had the journal been applied, pages of the other database would have overwritten
                // the save. The last shelf and the integrity check below show that none were.
                EXPECT_EQ(preferences.GetInt("shelf299"), 299);
                preferences.SetInt("money", 5);
                preferences.Commit();
                EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
            }
            // symlink_status looks at the name itself without opening or following it, so it works
            // for a pipe and a socket too.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(at)));
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(at + ".foreign")));
            // Both pointers come from the same table, so comparing them is enough to find this
            // case. The other two have no content that could be read back.
            if (journal.name == journals[1].name) {
                EXPECT_EQ(folder.Read(fmt::format("{}-journal.foreign", database)), hot);
            }
            EXPECT_THAT(Query("PRAGMA integrity_check"), ElementsAre("ok"));
            const Preferences preferences(path);
            EXPECT_EQ(preferences.GetInt("shelf299"), 299);
            EXPECT_EQ(preferences.GetInt("money"), 5);
        }
    alarm(0);
}

TEST_F(Storage, AFileOfTheSaveThatCannotBeUsedIsNamedAsTheCause) {
    const std::string hot = HotJournalOfAnotherDatabase(temp.PathOf("other.sqlite"));
    // The causes are compared whole, so they must name the right one of the save's side files as
    // well as the reason.
    const struct {
        const char* name;
        std::function<std::unique_ptr<Immutable>()> make;
        const char* cause;
    } cases[] = {
        {"a link to nothing as its log",
         [&] {
             // The target is not there, and the store must not make it by writing through the
             // link.
             std::filesystem::create_symlink(temp.PathOf("gone"), path + "-wal");
             return nullptr;
         },
         "preferences.sqlite-wal: it is a link to nothing"},
        {"a link to a file elsewhere as its log",
         [&] {
             std::ofstream(temp.PathOf("elsewhere")) << "somebody's";
             std::filesystem::create_symlink(temp.PathOf("elsewhere"), path + "-shm");
             return nullptr;
         },
         "preferences.sqlite-shm: it is a link"},
        {"a journal that cannot be moved",
         [&] {
             std::ofstream(path + "-journal") << hot;
             return std::make_unique<Immutable>(path + "-journal");
         },
         "preferences.sqlite-journal: it cannot be moved aside: Operation not permitted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveShelves(path, 300);
        std::unique_ptr<Immutable> immutable = c.make();
        // Without root or a file system that keeps the flag the case cannot be set up, so it is
        // left out.
        if (immutable && !immutable->IsSet()) continue;
        {
            Preferences preferences(path);
            // The save can still be read; it is the writing that is given up.
            EXPECT_EQ(preferences.GetInt("shelves"), 300);
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::Other);
            EXPECT_EQ(preferences.FailureCause(), c.cause);
        }
        // A frozen journal cannot be removed, so the flag has to go first. The side files go
        // before the query, because SQLite would use them when it opens the save.
        immutable.reset();
        for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
        EXPECT_THAT(Query("PRAGMA integrity_check"), ElementsAre("ok"));
    }
}

TEST_F(Storage, ASaveOfAnotherUserIsReadAndNamedAsTheCauseThatItCannotBeWritten) {
    SaveShelves(path, 10);
    // These two are made now and stay with the present user. Below, the folder and the save are
    // given to somebody else, so they alone stand in the way.
    for (const char* suffix : {"-wal", "-shm"}) folder.Write(fmt::format("preferences.sqlite{}", suffix), "");
    // Root writes whatever it likes: the check runs as somebody else.
    constexpr uid_t kNobody = 65534;
    const bool isRoot = geteuid() == 0;
    if (isRoot) {
        chown(temp.Path().c_str(), kNobody, kNobody);
        chown(path.c_str(), kNobody, kNobody);
    } else {
        // An ordinary user cannot give files away, so read-only files take the place of foreign
        // ones.
        for (const char* suffix : {"-wal", "-shm"}) chmod((path + suffix).c_str(), 0444);
    }
    // The block runs in a process of its own, as a change of user cannot be undone. Code 2 means
    // that the change failed and 1 that the store behaved differently. The cause goes to stderr,
    // where the pattern is matched; for an ordinary user an empty pattern accepts whatever it
    // says.
    EXPECT_EXIT(
        {
            if (isRoot && setuid(kNobody) != 0) std::_Exit(2);
            Preferences preferences(path);
            const bool isRight = preferences.GetInt("shelves") == 10 &&
                                 preferences.LastFailure() == Preferences::Failure::Other &&
                                 preferences.FailureCause().starts_with("preferences.sqlite-wal: ");
            std::fputs(preferences.FailureCause().c_str(), stderr);
            std::_Exit(isRight ? 0 : 1);
        },
        testing::ExitedWithCode(0), isRoot ? "it belongs to another user" : "");
}

TEST_F(Storage, AFullDiskAtTheStartLetsTheGamePlayFromItsSave) {
    SmallDisk disk(temp.PathOf("disk"), 256 * 1024);
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    const DataFolder small(temp.PathOf("disk"));
    const std::string smallPath = small.PreferencesPath();
    const DataFolder fresh(temp.PathOf("disk/fresh"));
    // A disk is full when it has no room left, or when it can take no more files.
    for (int money = 5; const auto fill : {&SmallDisk::Fill, &SmallDisk::TakeFiles}) {
        SCOPED_TRACE(fill == &SmallDisk::Fill ? "no room" : "no files");
        SaveShelves(smallPath, 10);
        (disk.*fill)();
        {
            Preferences preferences(smallPath);
            EXPECT_EQ(preferences.GetInt("shelves"), 10);
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::DiskFull);
            // Counts up in each round, so the second round cannot pass with the money that the
            // first one stored.
            preferences.SetInt("money", ++money);
            for (int frame = 0; frame < 100; ++frame) preferences.Commit();
            // The game goes on in memory, and the failure is still reported after 100 frames.
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::DiskFull);
            disk.Free();
            // The same store recovers without a restart once a later try finds room.
            for (int frame = 0; frame < 100; ++frame) preferences.Commit();
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
        }
        EXPECT_EQ(Preferences(smallPath).GetInt("money"), money);

        // A new game on a full disk leaves no empty save behind.
        (disk.*fill)();
        { EXPECT_EQ(Preferences(fresh.PreferencesPath()).LastFailure(), Preferences::Failure::DiskFull); }
        // An empty file would look like a save at the next start, so none may be left when the
        // first write fails.
        EXPECT_FALSE(std::filesystem::exists(fresh.PreferencesPath()));
        disk.Free();
    }
}

TEST_F(Storage, ADamagedSaveOnAFullDiskIsPlayedFromItsCopyAndMendedOnceThereIsRoom) {
    SmallDisk disk(temp.PathOf("disk"), 1024 * 1024);
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    DataFolder small(temp.PathOf("disk"));
    const std::string smallPath = small.PreferencesPath();
    for (int money = 5; const auto fill : {&SmallDisk::Fill, &SmallDisk::TakeFiles}) {
        SCOPED_TRACE(fill == &SmallDisk::Fill ? "no room" : "no files");
        // The copy and the file set aside in the first round would otherwise change what the
        // second one finds.
        for (const auto& file : std::filesystem::directory_iterator(temp.PathOf("disk")))
            std::filesystem::remove(file.path());
        SaveShelves(smallPath, 10);
        // The table's first page holds every record of so small a save, and nothing of it can be read.
        const std::string damaged = Scribbled(small.Read("preferences.sqlite"), 4096, 4096);
        small.Write("preferences.sqlite", damaged);
        (disk.*fill)();
        {
            Preferences preferences(smallPath);
            EXPECT_EQ(preferences.GetInt("shelves"), 10);
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::DiskFull);
            EXPECT_THAT(preferences.RecoveryNotice(), HasSubstr("The save is damaged: back to "));
            preferences.SetInt("money", ++money);
            for (int frame = 0; frame < 100; ++frame) preferences.Commit();
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::DiskFull);
            // The bad file stays untouched as long as no replacement can be written.
            EXPECT_EQ(small.Read("preferences.sqlite"), damaged);

            disk.Free();
            for (int frame = 0; frame < 100; ++frame) preferences.Commit();
            // The commits do the mending themselves: no restart lies between the full disk and the
            // notice that now says "was".
            EXPECT_EQ(preferences.LastFailure(), Preferences::Failure::None);
            EXPECT_THAT(preferences.RecoveryNotice(), HasSubstr("The save was damaged: back to "));
        }
        EXPECT_EQ(small.Read("preferences.sqlite.damaged"), damaged);
        const Preferences mended(smallPath);
        EXPECT_EQ(mended.GetInt("shelves"), 10);
        // Money that was set while nothing could be written is in the mended save, beside what the
        // copy gave.
        EXPECT_EQ(mended.GetInt("money"), money);
        EXPECT_EQ(mended.RecoveryNotice(), "");
    }
}

TEST_F(Storage, AFailedFileWriteLeavesTheOldText) {
    folder.Write("queue", "old");
    // The temporary FullDisk lives to the end of the whole expression, so the limit covers the
    // write and is lifted before the next line.
    EXPECT_THROW((FullDisk(), folder.Write("queue", "new")), std::runtime_error);
    EXPECT_EQ(folder.Read("queue"), "old");

    folder.Delete("queue");
    // Nothing else may be left in the folder, such as the unfinished text of the failed write.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
    EXPECT_THROW(folder.Read("queue"), std::runtime_error);
}

TEST_F(Storage, AFolderThatIsTakenIsRefused) {
    // The fixture already holds this folder, so a second holder in the same process is turned away
    // too.
    EXPECT_THAT([&] { DataFolder{temp.Path()}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsPlayedFromAndNamedAsTheCause) {
    // Root writes whatever it likes: the game runs as somebody else, in a folder that is his unless it says.
    constexpr uid_t kNobody = 65534;
    const bool isRoot = geteuid() == 0;
    // For an ordinary user the files are his already, so there is nothing to do and the answer is
    // true.
    const auto giveAway = [&](const std::string& name) {
        return !isRoot || chown(name.c_str(), kNobody, kNobody) == 0;
    };
    // Each cause is a pattern and not plain text, so its brackets are escaped. Shelves is what the
    // game should see: 10 where the save can still be read, 0 where it cannot be reached.
    const struct {
        const char* name;
        /// Makes the folder as the case has it; false when that cannot be done here.
        std::function<bool(const std::string& folder)> spoil;
        int shelves;
        const char* cause;
    } cases[] = {
        {"root's", [&](const std::string&) { return isRoot; }, 10, "belongs to another user"},
        {"root's, and closed to others",
         [&](const std::string& folder) { return isRoot && chmod(folder.c_str(), 0700) == 0; }, 0,
         "cannot be read \\(Permission denied\\)"},
        {"read-only",
         [&](const std::string& folder) {
             return giveAway(folder) && giveAway(folder + "/preferences.sqlite") &&
                    chmod(folder.c_str(), 0555) == 0;
         },
         10, "its folder is read-only"},
        {"immutable",
         [&](const std::string& folder) {
             // Hands the folder over but does not freeze it. The flag is set further down, by an
             // object that has to last while the child process runs, and after the change of
             // owner, which the flag would forbid.
             return giveAway(folder) && giveAway(folder + "/preferences.sqlite") && isRoot;
         },
         10, "its folder is immutable"},
        {"missing in a read-only one",
         [&](const std::string& folder) {
             // The folder above is closed to writing only after this one is gone, as it could not
             // be removed from it later.
             std::filesystem::remove_all(folder);
             const std::string above = std::filesystem::path(folder).parent_path();
             return giveAway(above) && chmod(above.c_str(), 0555) == 0;
         },
         0, "its folder is missing and cannot be made"},
    };
    // The other user has to be able to pass through this folder to reach the case's own.
    chmod(temp.Path().c_str(), 0755);
    for (int index = 0; const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a parent folder of its own, since one of them changes the rights of the
        // folder above too.
        const std::string game = temp.PathOf(fmt::format("case{}/game", index++));
        std::filesystem::create_directories(game);
        SaveShelves(game + "/preferences.sqlite", 10);
        // False means that the case needs root, or that a step of its setup failed.
        if (!c.spoil(game)) continue;
        const std::unique_ptr<Immutable> immutable =
            std::string_view(c.name) == "immutable" ? std::make_unique<Immutable>(game) : nullptr;
        if (immutable && !immutable->IsSet()) continue;
        // The change of user stays in the child process. The store is opened there, after the
        // change, so its rights are those of the other user from the first file on.
        EXPECT_EXIT(
            {
                if (isRoot && setuid(kNobody) != 0) std::_Exit(2);
                const DataFolder data(game);
                Preferences preferences(data.PreferencesPath());
                preferences.SetInt("money", 5);
                for (int frame = 0; frame < 100; ++frame) preferences.Commit();
                std::fputs(preferences.FailureCause().c_str(), stderr);
                std::_Exit(preferences.GetInt("shelves") == c.shelves &&
                                   preferences.LastFailure() == Preferences::Failure::Other
                               ? 0
                               : 1);
            },
            testing::ExitedWithCode(0), c.cause);
    }
}

}  // namespace
}  // namespace engine
