/*
 * Follows records from the game through the request queue to the plug-in, and through the queue's
 * file when focus is lost or the game ends. The fake plug-in never answers by itself: a test takes
 * its posts as sent, or hands them back as failures with FailPosts. Time passes only as the test
 * steps the world, so retry delays and the one record per frame can be checked exactly. The file
 * is written on another thread, so a test must read it through QueueFile, which waits for the
 * writer. A replaced fsync lets one test hold that writer back.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>

#include <dlfcn.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "backend/transport/request_queue_system.h"
#include "engine/storage/data_folder.h"
#include "sdk_fixture.h"

namespace DrennicSDK {
namespace {
/// A disk that keeps a writer of one file waiting, at its sync, until the game has played on: were the game
/// to wait for the write, only the time-out would let it go on.
struct SlowDisk {
    // Compared with the full path of the file being synced. This and `played` have no lock, so
    // both must be set before `isSlow` turns true.
    std::string file;
    std::atomic<bool> isSlow = false;
    std::shared_future<void> played;
    std::atomic<int> heldWrites = 0;
    std::atomic<bool> hasPlayedFirst = false;
} slowDisk;

}  // namespace
}  // namespace DrennicSDK

// Defined in the test program, this takes the place of the C library's function for the whole
// process, and RTLD_NEXT finds the real one to pass each call on to.
extern "C" int fsync(int descriptor) {
    static const auto systemSync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    auto& disk = DrennicSDK::slowDisk;
    std::error_code error;
    // On Linux the link under /proc/self/fd gives the path behind a descriptor. With the error
    // code a failed lookup gives an empty path instead of throwing, and the sync goes straight on.
    if (disk.isSlow &&
        std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), error) == disk.file) {
        ++disk.heldWrites;
        // Ready means that the game played on during the write. A time-out leaves this false, and
        // the test fails instead of hanging.
        disk.hasPlayedFirst = disk.played.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    }
    return systemSync(descriptor);
}

namespace DrennicSDK {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class RequestQueue : public SdkFixture {
protected:
    void FailPosts() {
        // The posts are emptied first, so a failure is reported once and whatever is posted in
        // response is kept apart for the test.
        for (const DrennicRequest& post : std::exchange(plugin.posts, {}))
            Drennic::Instance()->FailedRequest(ToJson(post));
    }
    void SetFocus(bool hasFocus) {
        world.SetFocus(hasFocus);
        world.Step();
    }
    /// Once the file is written: that happens beside the game.
    static std::string QueueFile() {
        RequestQueueSystem::FinishWriting();
        return Service<DataFolder>().Read("DRENNIC_REQUEST_QUEUE");
    }
    /// The backend takes the start-up, but no record.
    void RefuseTheSession() {
        // Only /open fails. The user is still handed out, so new records have an owner, yet stay
        // in the queue and end up in the file.
        world.http.respond = [this](const HttpRequest& request) {
            if (request.url.ends_with("/open")) return HttpResponse{HttpResult::ProtocolError, 500, ""};
            return HttpResponse{HttpResult::Success, 200,
                                request.url.ends_with("/user") ? userResponse : "{}"};
        };
    }
};

TEST_F(RequestQueue, SendsOneRecordAFrameAndDropsThoseWithoutAUser) {
    // Sent before Start, this record has no user and must not show up among the posts below.
    DrennicBase::Event("early", "");
    Start();
    Drennic::SendCustomEvent("first", "");
    Drennic::SendCustomEvent("second", "");
    world.Step();
    EXPECT_EQ(plugin.posts.size(), 1u);
    EXPECT_THAT(TakePosted({"type"}), ElementsAre("first", "second"));
}

TEST_F(RequestQueue, RetriesJustAfterEachDelayOfTheTable) {
    Start();
    Drennic::SendCustomEvent("sale", "");
    world.Step();
    // Moves the device's clock alone: the frames last no time, so nothing but the given
    // milliseconds counts towards the delay. Two frames leave room for a record to fall due in one
    // and be sent in the next.
    const auto pass = [this](int milliseconds) {
        world.device.utcMilliseconds += milliseconds;
        world.Step(0);
        world.Step(0);
    };
    // After 32 seconds the delay returns to 1 and doubles again. A record is still held at exactly
    // the delay, say 2000 ms, and goes at 2001 ms.
    for (const int seconds : {2, 4, 8, 16, 32, 1, 2}) {
        FailPosts();
        pass(seconds * 1000);
        ASSERT_EQ(plugin.posts.size(), 0u) << seconds;
        pass(1);
        ASSERT_EQ(plugin.posts.size(), 1u) << seconds;
    }
}

TEST_F(RequestQueue, KeepsAHundredFailuresForARetry) {
    Start();
    // One more than the hundred failures that are kept, so that exactly one is lost.
    for (int i = 0; i < 101; ++i) Drennic::SendCustomEvent("sale", "");
    world.Run(2);
    ASSERT_EQ(plugin.posts.size(), 101u);
    FailPosts();
    world.Run(10);
    EXPECT_EQ(plugin.posts.size(), 100u);
}

TEST_F(RequestQueue, LosingFocusClosesTheSessionAndFlushesAndGainingItOpensTheNext) {
    Start();
    world.Run(3);
    Drennic::SendCustomEvent("sale", "");
    SetFocus(false);
    // Both the sale and the closed session leave with the loss of focus, although normally one
    // record goes in a frame.
    EXPECT_EQ(plugin.posts.size(), 2u);
    EXPECT_EQ(QueueFile(), R"({"queue":[]})");
    // Fields a record lacks are left out: the sale has no duration and the session no type.
    EXPECT_THAT(TakePosted({"type", "session_num", "user_id", "idfa", "duration"}),
                ElementsAre("sale 0 user ad-id", "0 user ad-id 3.1"));

    SetFocus(true);
    world.Run(1);
    SetFocus(false);
    // The half second that TakePosted ran out of focus is not part of the new session, which lasts
    // 1.0.
    EXPECT_THAT(TakePosted({"session_num", "user_id", "duration"}), ElementsAre("1 user 1.0"));
}

TEST_F(RequestQueue, AFailureReportedOutOfFocusJoinsTheFileAndIsSentOnce) {
    Start();
    Drennic::SendCustomEvent("before", "");
    world.Step();
    FailPosts();
    Drennic::SendCustomEvent("during", "");
    SetFocus(false);
    // The last post is the closed session. Without it only "during" is reported as failed, and the
    // session stays unanswered.
    plugin.posts.pop_back();
    FailPosts();
    world.Run(10);
    EXPECT_EQ(plugin.posts.size(), 0u);
    // Ten seconds are well past the first retry delay, yet out of focus nothing is sent: both
    // failures wait in the file.
    EXPECT_EQ(Json::parse(QueueFile())["queue"].size(), 2u);

    SetFocus(true);
    world.Run(60);
    // Each comes once, the newer failure first, although both were in memory before they were in
    // the file.
    EXPECT_THAT(TakePosted({"type"}), ElementsAre("during", "before"));
}

TEST_F(RequestQueue, ARecordMadeOutOfFocusJoinsTheFileWhenTheGameEnds) {
    Start();
    SetFocus(false);
    FailPosts();
    // The plug-in's answer has opened the queue, but only one record leaves in a frame.
    Drennic::SendCustomEvent("sent", "");
    Drennic::SendCustomEvent("left", "");
    Drennic::Instance()->GetNode().Destroy();
    world.Step();

    EXPECT_THAT(QueueFile(), testing::ContainsRegex("/data/session.*/data/event.*left"));
}

TEST_F(RequestQueue, RecordsOutlastAQueueFileThatCannotBeWritten) {
    Start();
    // A directory under the file's name makes the write fail. It is made after Start, so that the
    // start-up does not come across it.
    std::filesystem::create_directory(Service<DataFolder>().PathOf("DRENNIC_REQUEST_QUEUE"));
    SetFocus(false);
    FailPosts();
    SetFocus(true);
    world.Run(2);
    EXPECT_THAT(TakePosted({"session_num"}), ElementsAre("0"));
}

TEST_F(RequestQueue, AQueueFileThatCannotBeWrittenIsToldInTheGameLogAndSoAreTheRecordsLostAtTheEnd) {
    const LoggedWarnings warnings;
    Start();
    std::filesystem::create_directory(Service<DataFolder>().PathOf("DRENNIC_REQUEST_QUEUE"));
    // The write fails in both rounds, but the log is told only once: the list below has a single
    // warning of this kind.
    for (int focus = 0; focus < 2; ++focus) {
        SetFocus(false);
        FailPosts();
        world.Run(1);
        SetFocus(true);
    }
    SetFocus(false);
    FailPosts();
    Drennic::Instance()->GetNode().Destroy();
    world.Step();

    EXPECT_THAT(warnings.lines,
                ElementsAre(AllOf(HasSubstr("kept in memory alone"), HasSubstr("DRENNIC_REQUEST_QUEUE")),
                            AllOf(HasSubstr("records for the backend are lost"),
                                  HasSubstr("DRENNIC_REQUEST_QUEUE"))));
}

TEST_F(RequestQueue, TheFileKeepsTheNewestThousandRecordsThatCanBeSent) {
    const auto filed = [] {
        std::vector<std::string> types;
        const Json file = Json::parse(QueueFile());
        for (const Json& record : file["queue"]) {
            EXPECT_EQ(record["userId"], "user") << record["data"];
            // A session's record has no type, so it is listed as "session".
            types.push_back(Json::parse(record["data"].get<std::string>()).value("type", "session"));
        }
        return types;
    };
    DrennicBase::Event("before the user", "");
    RefuseTheSession();
    Start();
    Drennic::SendCustomEvent("sale", "");
    SetFocus(false);
    EXPECT_THAT(filed(), ElementsAre("sale", "session"));

    SetFocus(true);
    // With the sale and session from before, and the session closed next, 1008 records compete for
    // 1000 places. The eight oldest go: those two and sales 0 to 5, which leaves "sale 6" in
    // front.
    for (int i = 0; i < 1005; ++i) Drennic::SendCustomEvent("sale " + std::to_string(i), "");
    SetFocus(false);
    const std::vector<std::string> types = filed();
    ASSERT_EQ(types.size(), 1000u);
    EXPECT_EQ(types.front(), "sale 6");
    EXPECT_EQ(types.back(), "session");
}

TEST_F(RequestQueue, TheFileKeepsTheNewestRecordsThatFitInItsBytes) {
    RefuseTheSession();
    Start();
    int sales = 0;
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        SetFocus(true);
        // The number comes first, so that stoi can read it back and stop at the dots. It counts on
        // through all four runs, up to 1199.
        for (int i = 0; i < 300; ++i)
            Drennic::SendCustomEvent("sale", std::to_string(sales++) + std::string(8000, '.'));
        SetFocus(false);

        const std::string text = QueueFile();
        const Json file = Json::parse(text)["queue"];
        ASSERT_LE(text.size(), RequestQueueSystem::MAX_SAVED_BYTES);
        // Once the sales fill more than the file may hold, it is full to within one.
        if (run > 0) {
            // One more record of the size of the oldest would not have fitted, so no room is given
            // away.
            EXPECT_GT(text.size() + file.front().dump().size(), RequestQueueSystem::MAX_SAVED_BYTES);
        }
        EXPECT_THAT(file.back()["url"].get<std::string>(), testing::EndsWith("/data/session"));
        // The sales are the newest, one after the other: the session of a run comes after its sales.
        int expected = sales;
        // Goes from the newest record back. Sessions have no custom data and are passed over; the
        // sales must count down from the last one made without a gap.
        for (auto record = file.rbegin(); record != file.rend(); ++record) {
            const Json data = Json::parse((*record)["data"].get<std::string>());
            if (data.contains("custom_data")) {
                ASSERT_EQ(std::stoi(data["custom_data"].get<std::string>()), --expected);
            }
        }
    }
}

TEST_F(RequestQueue, TheGameGoesOnWhileTheFileIsWritten) {
    RefuseTheSession();
    Start();
    Drennic::SendCustomEvent("sale", "");
    std::promise<void> played;
    slowDisk.played = played.get_future().share();
    // The records are first written under this temporary name, so its sync is the one to hold.
    slowDisk.file = Service<DataFolder>().PathOf("DRENNIC_REQUEST_QUEUE.tmp");
    // Switched on last, once the path and the future are in place for the writer's thread.
    slowDisk.isSlow = true;
    SetFocus(false);
    world.Run(1);
    // Must come before QueueFile, which waits for the very write that is being held.
    played.set_value();
    EXPECT_THAT(QueueFile(), testing::ContainsRegex("/data/event.*sale.*/data/session"));
    slowDisk.isSlow = false;
    EXPECT_GE(slowDisk.heldWrites, 1);
    EXPECT_TRUE(slowDisk.hasPlayedFirst);
}

struct FileCase {
    const char* name;
    int records;
    /// Makes each record longer: a file of long ones is read beside the game.
    std::size_t padding;
    // Cuts off the closing "]}", so that the text is no longer valid JSON.
    bool isTruncated;
    std::vector<std::string> posted;
};

/// The types of the records from `last` down to `first`, as the retries send them.
std::vector<std::string> Down(int last, int first) {
    std::vector<std::string> types;
    // Both ends are included, so 1499 down to 500 makes 1000 records.
    for (int i = last; i >= first; --i) types.push_back(std::to_string(i));
    return types;
}

class QueueFile : public RequestQueue, public testing::WithParamInterface<FileCase> {};
// GoogleTest builds the test's name from each case's name, which may therefore hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, QueueFile,
                         testing::Values(FileCase{"Long", 1500, 10, false, Down(1499, 500)},
                                         FileCase{"LongAndLarge", 1500, 1200, false, Down(1499, 500)},
                                         FileCase{"Short", 3, 10, false, Down(2, 0)},
                                         // As many as fit in the file as it is written now.
                                         FileCase{"LargerThanItMayBe", 1500, 9000, false, Down(1499, 1042)},
                                         FileCase{"Truncated", 1500, 1200, true, {"json_convert_error"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QueueFile, KeepsItsNewestThousandRecordsAsItIsRead) {
    QueueData file;
    for (int i = 0; i < GetParam().records; ++i) {
        DrennicRequest& record = file.queue.emplace_back();
        // Quotes, brackets and commas within a record do not mislead the cut.
        const std::string note = R"(\"],[{"queue":)" + std::string(GetParam().padding, ',');
        record.data = Json{{"type", std::to_string(i)}, {"note", note}}.dump();
        record.userId = "user";
        record.requestType = DrennicRequest::RequestType::EVENT;
    }
    std::string text = ToJson(file);
    if (GetParam().isTruncated) text.resize(text.size() - 2);
    // Must be in place before Start, since the start-up reads the file.
    Service<DataFolder>().Write("DRENNIC_REQUEST_QUEUE", text);

    Start();
    SetFocus(true);
    // There is a future only when the file is read beside the game. Waiting here keeps the world's
    // time from running out before the read has ended.
    if (RequestQueueSystem::Shared().reading.valid()) RequestQueueSystem::Shared().reading.wait();
    // One record leaves in a frame.
    world.Run(20);
    EXPECT_EQ(TakePosted({"type"}), GetParam().posted);
}

}  // namespace
}  // namespace DrennicSDK
