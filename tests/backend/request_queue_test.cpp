#include <filesystem>

#include "engine/storage/data_folder.h"
#include "sdk_fixture.h"

namespace DrennicSDK {
namespace {

using testing::ElementsAre;

class RequestQueue : public SdkFixture {
protected:
    void FailPosts() {
        for (const DrennicRequest& post : std::exchange(plugin.posts, {}))
            Drennic::Instance()->FailedRequest(ToJson(post));
    }
    void SetFocus(bool hasFocus) {
        world.SetFocus(hasFocus);
        world.Step();
    }
    static std::string QueueFile() { return Service<DataFolder>().Read("DRENNIC_REQUEST_QUEUE"); }
};

TEST_F(RequestQueue, SendsOneRecordAFrameAndDropsThoseWithoutAUser) {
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
    const auto pass = [this](int milliseconds) {
        world.device.utcMilliseconds += milliseconds;
        world.Step(0);
        world.Step(0);
    };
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
    EXPECT_EQ(plugin.posts.size(), 2u);
    EXPECT_EQ(QueueFile(), R"({"queue":[]})");
    EXPECT_THAT(TakePosted({"type", "session_num", "user_id", "idfa", "duration"}),
                ElementsAre("sale 0 user ad-id", "0 user ad-id 3.1"));

    SetFocus(true);
    world.Run(1);
    SetFocus(false);
    EXPECT_THAT(TakePosted({"session_num", "user_id", "duration"}), ElementsAre("1 user 1.0"));
}

TEST_F(RequestQueue, AFailureReportedOutOfFocusJoinsTheFileAndIsSentOnce) {
    Start();
    Drennic::SendCustomEvent("before", "");
    world.Step();
    FailPosts();
    Drennic::SendCustomEvent("during", "");
    SetFocus(false);
    plugin.posts.pop_back();
    FailPosts();
    world.Run(10);
    EXPECT_EQ(plugin.posts.size(), 0u);
    EXPECT_EQ(Json::parse(QueueFile())["queue"].size(), 2u);

    SetFocus(true);
    world.Run(60);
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
    std::filesystem::create_directory(Service<DataFolder>().PathOf("DRENNIC_REQUEST_QUEUE"));
    SetFocus(false);
    FailPosts();
    SetFocus(true);
    world.Run(2);
    EXPECT_THAT(TakePosted({"session_num"}), ElementsAre("0"));
}

}  // namespace
}  // namespace DrennicSDK
