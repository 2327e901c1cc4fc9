/*
 * Runs the SDK's start-up under good and bad conditions: twice over, without a host, offline, and
 * with files that are damaged or cannot be used. The start-up must end in IsInit in each case, and
 * trouble with a file must surface as an error record in the queue or a warning in the log. Tests
 * prepare the device, settings or files before they load the scene, because the start-up reads
 * them from then on. Error records can be looked at in the queue itself while no user is known
 * yet.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "backend/transport/request_queue_system.h"
#include "engine/storage/data_folder.h"
#include "sdk_fixture.h"
#include "support/finger.h"

namespace DrennicSDK {
namespace {

using StartUp = SdkFixture;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(StartUp, RunsOnceAndOutlivesASecondComponent) {
    Start();
    Drennic* first = Drennic::Instance();
    first->environment = DrennicEnvironment::Production;
    // A second Init must change nothing. Had it run again, the record below would say "production"
    // and more than three requests would have been made.
    first->Init();
    Load();
    Drennic::SendCustomEvent("sale", "");

    EXPECT_THAT(TakePosted({"user_id", "environment", "idfa", "build_no"}),
                ElementsAre("user development ad-id 12"));
    // The second scene's component gives way to the first, which stays the only one.
    EXPECT_THAT(Scene::Current().FindAll<Drennic>(), ElementsAre(first));
    EXPECT_EQ(world.http.requests.size(), 3u);
}

TEST_F(StartUp, WithoutAHostItEndsAtOnceAndTouchesNoNetwork) {
    // The fixture has already set a host, so it is cleared here, before the scene loads.
    DrennicSettingsSO::Get().Host.clear();
    Load();
    EXPECT_TRUE(world.RunUntil(Drennic::IsInit, 0.05));
    EXPECT_TRUE(world.http.requests.empty());
}

TEST_F(StartUp, NobodyIsToldOfAConsentThatCouldNotBeAskedFor) {
    userResponse = R"({"user_id": "user", "compliance_content": {"header": "Privacy"}})";
    // Load in place of Start leaves the fake plug-in unbound, whose pop-up would take the question
    // and never answer.
    Load(R"({"isEnableCompliancePrompt": true})");
    // Added before the world runs, so that no call can be missed.
    Drennic::Instance()->OnComplianceAccepted.Add(this, [] { ADD_FAILURE() << "told of consent"; });
    EXPECT_TRUE(world.RunUntil(Drennic::IsInit));
    EXPECT_EQ(world.http.requests.size(), 3u);
}

TEST_F(StartUp, TheNetworkCheckHoldsItBehindAPromptUntilTheDeviceIsOnline) {
    world.device.reachability = Reachability::None;
    Load(R"({"isNetworkCheckActive": true})");
    world.Run(1);
    const Node& retry = world.NodeAt("SDK/Network Offline Prompt/Panel/Retry");
    // A tap while still offline must leave the prompt up and send nothing.
    support::Tap(world, retry);
    EXPECT_TRUE(retry.IsActive());
    EXPECT_TRUE(world.http.requests.empty());

    world.device.reachability = Reachability::LocalNetwork;
    support::Tap(world, retry);
    EXPECT_FALSE(retry.IsActive());
    EXPECT_TRUE(world.RunUntil(Drennic::IsInit));
}

TEST_F(StartUp, DamagedFilesAreReportedAndPassedOver) {
    // The first file is sound JSON with a request type that does not exist; the second breaks off
    // inside a text, after a byte that is not UTF-8.
    Service<DataFolder>().Write("DRENNIC_REQUEST_QUEUE", R"({"queue":[{"requestType":99}]})");
    Service<DataFolder>().Write("DRENNIC_REMOTE_DATA", "{\"configs\":[{\"key\":\"\xff");
    Load();
    world.Step();

    const auto& queue = RequestQueueSystem::Shared().requestQueue;
    ASSERT_EQ(queue.size(), 2u);
    for (const DrennicRequest& request : queue) {
        const Json record = Json::parse(request.data);
        EXPECT_EQ(record["type"], "json_convert_error");
        // The custom data is JSON inside a text, so it is parsed a second time.
        EXPECT_NE(Json::parse(record["custom_data"].get<std::string>()).at("error"), "");
    }
    EXPECT_TRUE(world.RunUntil(Drennic::IsInit));
}

TEST_F(StartUp, AConfigurationThatCannotBeKeptIsToldInTheGameLog) {
    // A directory under this name cannot be replaced by the file, so keeping the configuration
    // fails while the start-up goes on.
    std::filesystem::create_directory(Service<DataFolder>().PathOf("DRENNIC_REMOTE_DATA"));
    const LoggedWarnings warnings;
    Load();
    EXPECT_TRUE(world.RunUntil(Drennic::IsInit));
    EXPECT_THAT(warnings.lines, ElementsAre(AllOf(HasSubstr("not kept for the next start"),
                                                  HasSubstr("DRENNIC_REMOTE_DATA"))));
}

TEST_F(StartUp, FilesThatAreNoFilesAreRefusedWithoutWaitingOnThem) {
    // A pipe that nobody writes to holds whoever opens it for ever: the alarm ends a test that waits.
    alarm(20);
    for (const char* name : {"DRENNIC_REQUEST_QUEUE", "DRENNIC_REMOTE_DATA"})
        ASSERT_EQ(mkfifo(Service<DataFolder>().PathOf(name).c_str(), 0600), 0);
    std::vector<std::string> errors;
    const auto takeErrors = [&] {
        // Empties the queue as it reads, so that the second call finds only the errors added since
        // the first.
        for (const DrennicRequest& request : std::exchange(RequestQueueSystem::Shared().requestQueue, {}))
            errors.push_back(
                Json::parse(Json::parse(request.data)["custom_data"].get<std::string>()).at("error"));
    };
    Load();
    world.Step();
    takeErrors();
    // The queue's file is read beside the game, as one too large to read at once would be.
    if (RequestQueueSystem::Shared().reading.valid()) RequestQueueSystem::Shared().reading.wait();
    world.Step();
    takeErrors();
    // Losing focus saves the queue, and opening a pipe to write can wait for ever as well, so this
    // still runs under the alarm.
    world.SetFocus(false);
    world.Step();
    // Calls the alarm off, which would otherwise end the whole test program during a later test.
    alarm(0);

    EXPECT_THAT(errors, ElementsAre("cannot read DRENNIC_REMOTE_DATA",
                                    testing::HasSubstr("DRENNIC_REQUEST_QUEUE (it is not a regular file)")));
    EXPECT_TRUE(world.RunUntil(Drennic::IsInit));
}

}  // namespace
}  // namespace DrennicSDK
