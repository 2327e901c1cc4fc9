/*
 * Runs the SDK with its real HTTP client against a local test server, then checks the requests
 * that arrive, the files kept in the data folder and the configuration the game ends up with. A
 * test scripts the server's answers, calls Start to launch the game and wait for initialisation,
 * and may call Quit to let the last records out and destroy the world. The server and the data
 * folder belong to the fixture and outlive each world, so a further Start acts as a relaunch on
 * the same data. Connection settings travel through environment variables, which the tests set
 * before a world is made.
 */
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/drennic.h"
#include "backend/remote_configs.h"
#include "backend/transport/request_queue_system.h"
#include "desktop/sdks/desktop_sdks.h"
#include "engine/storage/data_folder.h"
#include "services/boot/game_configs_so.h"
#include "services/boot/game_settings.h"
#include "support/finger.h"
#include "support/temp_folder.h"
#include "support/test_backend.h"
#include "support/test_world.h"

namespace desktop {
namespace {

using namespace DrennicSDK;
using namespace std::chrono_literals;
using support::TestBackend;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string kUser = "/new/v2/user";
const std::string kInit = "/new/v2/open/init";
const std::string kOpen = "/new/v2/open";
const std::string kEvent = "/new/v2/data/event";
const std::string kRevenue = "/new/v2/data/revenue";
const std::string kSession = "/new/v2/data/session";

/// The SDK with the desktop's plug-in and HTTP client, against a real server.
class Backend : public testing::Test {
protected:
    // The members are already built when this body runs, so the server can hand over its host and
    // certificate file.
    Backend() {
        setenv("LEAF_BACKEND_APP_ID", TestBackend::kAppId, true);
        setenv("LEAF_BACKEND_SECRET", TestBackend::kSecret, true);
        // Without this, a proxy named in the environment could be asked to carry the requests
        // meant for the local server.
        setenv("no_proxy", "127.0.0.1", true);
        PointAt(server);
        server.ServeConfigs({{"startMoney", "500"}});
    }
    // The environment belongs to the process, so a setting left behind would reach the next test
    // that runs in it.
    ~Backend() override {
        for (const char* setting : {"HOST", "APP_ID", "SECRET", "CA_FILE"})
            unsetenv(fmt::format("LEAF_BACKEND_{}", setting).c_str());
    }

    // Host and certificate file change together: with the host alone replaced, the client would
    // check the new backend against the old one's file.
    static void PointAt(const TestBackend& backend) {
        setenv("LEAF_BACKEND_HOST", backend.Host().c_str(), true);
        setenv("LEAF_BACKEND_CA_FILE", backend.CaFile().c_str(), true);
    }

    /// `settings`, when given, stand in for the game's file of backend settings.
    void MakeWorld(const std::string& settings = {}) {
        // If a world is still running, emplace destroys it before building the next. A Start
        // without a Quit therefore cuts the old game off, with no loss of focus and no wait for
        // its last posts.
        world.emplace();
        if (!settings.empty()) world->AddFile("data/DrennicSettings.json", settings);
        world->Services().Bind(folder);
        world->Services().Bind(preferences);
        BindBackend(world->Services());
    }
    /// Starts the game anew on the same data folder.
    void Launch() {
        MakeWorld();
        world->Load(R"([{"name": "SDK", "components": {"Drennic": {"isEnableCompliancePrompt": true}}}])");
    }
    [[nodiscard]] bool Start() {
        Launch();
        // False means that initialisation did not come within Await's time limit, hence the
        // ASSERT_TRUE around the calls.
        return Await(Drennic::IsInit);
    }
    // The order matters: the loss of focus and the step come first so that the closing records are
    // under way, Finish then gives them a limited time, and only afterwards does the world go,
    // together with the HTTP client among its services.
    void Quit(double secondsForLastPosts = 10) {
        world->SetFocus(false);
        world->Step();
        Service<HttpClient>().Finish(secondsForLastPosts);
        world.reset();
    }

    /// The network takes real time, during which the world's clocks stand still.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        // A steady clock keeps the limit at 20 real seconds even if the system's time is adjusted
        // meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world->Step(0);
            // Yields the processor between polls, and is short enough to add next to nothing to a
            // request's time.
            std::this_thread::sleep_for(200us);
        }
        return true;
    }

    // A request that fails the server's authenticity check is listed as "forged" instead of its
    // path, so comparing this list checks the signatures along with the order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests())
            paths.push_back(request.isAuthentic ? request.path : "forged");
        return paths;
    }
    Json LastRecord(const std::string& path) const {
        // With no request on that path, size() - 1 wraps round to a huge index and at() throws,
        // which fails the test instead of reading past the end.
        const auto requests = server.Requests(path);
        return Json::parse(requests.at(requests.size() - 1).body);
    }

    // Declaration order counts here: the folder is built from temp's path, and the world comes
    // last so that it is destroyed first, while the server and the folder still exist.
    TestBackend server;
    support::TempFolder temp;
    DataFolder folder{temp.Path()};
    Preferences preferences;
    std::optional<support::TestWorld> world;
};

TEST_F(Backend, ARunIsOpenedAndClosedWithSignedRecordsAndItsConfigurationServesTheNext) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(RemoteConfigs::Get<int>("startMoney"), 500);
    Quit();
    // The first three come from the start, each after the one before, and the session record comes
    // with the Quit.
    EXPECT_THAT(Paths(), ElementsAre(kUser, kInit, kOpen, kSession));
    EXPECT_EQ(LastRecord(kUser)["idfa"], "");
    EXPECT_EQ(LastRecord(kInit)["user_tag"], "NO_TAG");
    EXPECT_EQ(LastRecord(kOpen)["is_first_open"], true);
    const Json session = LastRecord(kSession);
    EXPECT_EQ(session["user_id"], TestBackend::kUserId);
    // The identifier was still empty in the user request. It is filled in by the time the session
    // closes, and the next run has to send the same one, so it must survive the restart.
    EXPECT_NE(session["idfa"], "");
    EXPECT_EQ(folder.Read("DRENNIC_REMOTE_DATA"),
              R"({"configs":[{"key":"startMoney","value":"500"}],"user_tag":"testers","ab_test_id":"ab-1",)"
              R"("update_ab":false,"is_debug":false})");

    ASSERT_TRUE(Start());
    // The first run received this value in its init response, and the second sends it back out of
    // the stored data.
    EXPECT_EQ(LastRecord(kInit)["ab_test_id"], "ab-1");
    EXPECT_EQ(LastRecord(kInit)["idfa"], session["idfa"]);

    // With nobody listening, initialisation still has to complete, and 500 can now come only from
    // what an earlier run stored.
    server.Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RemoteConfigs::Get<int>("startMoney"), 500);
}

TEST_F(Backend, RefusedAndUnansweredRecordsAreRetriedAndArriveAfterARestart) {
    server.Answer(kEvent, {500});
    server.Answer(kSession, {.fault = TestBackend::Fault::Stall});
    const auto isWaitingForRetry = [] { return !RequestQueueSystem::Shared().failedRequestQueue.empty(); };
    ASSERT_TRUE(Start());
    Drennic::SendCustomEvent("sale", "");
    ASSERT_TRUE(Await(isWaitingForRetry));
    // Await leaves the device's clock alone, so the retry becomes due only when the test moves
    // that clock, here by just over two seconds.
    world->device.utcMilliseconds += 2001;
    // Both conditions are needed: the second attempt has arrived, and its refusal has put the
    // record back in the queue. Quitting between the two would catch the record in flight.
    ASSERT_TRUE(Await([&] { return server.Requests(kEvent).size() == 2 && isWaitingForRetry(); }));
    // The session request stalls, so a longer wait would bring no answer, only a slower test.
    Quit(0.1);
    // The two are the refused event and the unanswered session record.
    EXPECT_EQ(Json::parse(folder.Read("DRENNIC_REQUEST_QUEUE"))["queue"].size(), 2u);
    EXPECT_THAT(folder.Read("DRENNIC_REQUEST_QUEUE"), Not(HasSubstr(TestBackend::kSecret)));

    // The backend has moved meanwhile, and the stored addresses follow it.
    const TestBackend moved;
    PointAt(moved);
    ASSERT_TRUE(Start());
    world->device.utcMilliseconds += 60'000;
    // Five requests are the new run's user, init and open, plus the stored event and the stored
    // session record.
    ASSERT_TRUE(Await([&] { return moved.Requests().size() == 5; }));
    // The retried body equals the first attempt's exactly, so a restart does not rebuild the
    // record with newer values.
    EXPECT_EQ(moved.Requests(kEvent).at(0).body, server.Requests(kEvent).at(0).body);
    EXPECT_TRUE(moved.Requests(kSession).at(0).isAuthentic);
    Quit();
    EXPECT_EQ(folder.Read("DRENNIC_REQUEST_QUEUE"), R"({"queue":[]})");
}

TEST_F(Backend, RecordsWaitForARunWhoseOpenIsAccepted) {
    // The server counts over both runs. After the 404 the first run's session record is held back,
    // giving 0. The second run's open is accepted with 204, and then both the held record and its
    // own are sent, giving 2.
    for (const auto& [status, sessionsSent] : {std::pair{404, 0u}, {204, 2u}}) {
        server.Answer(kOpen, {status, ""});
        ASSERT_TRUE(Start());
        Quit();
        EXPECT_EQ(server.Requests(kSession).size(), sessionsSent) << status;
    }
}

TEST_F(Backend, EveryBadAnswerEndsInAGameOnTheCachedConfiguration) {
    ASSERT_TRUE(Start());
    const std::string cached = folder.Read("DRENNIC_REMOTE_DATA");

    // This is a valid answer except that it sets startMoney to 1, so a response taken by mistake
    // shows up as 1 in place of the cached 500.
    const std::string good = R"({"user_id": "u", "configs": [{"key": "startMoney", "value": "1"}]})";
    std::string wide = "{";
    // The object is left open after its last comma, and the table below closes it with one more
    // field. It comes to about 3.2 million bytes, less than the reply that is called too large.
    for (int i = 0; i < 300'000; ++i) wide += fmt::format(R"("{}":0,)", i);
    using enum TestBackend::Fault;
    // Each row spoils one thing. The status rows carry the good body, and the oversized one is the
    // good body followed by 4 MiB of spaces, which JSON permits, so nothing but the status or the
    // size can be the reason for refusal.
    const std::pair<const char*, TestBackend::Reply> answers[] = {
        {"server error", {500, good}},
        {"another success", {201, good}},
        {"redirect", {307, good}},
        {"empty", {200, ""}},
        {"cut off in transit", {200, good, CutOff}},
        {"cut off at the source", {200, good.substr(0, 30)}},
        {"endless", {200, "", Endless}},
        {"too large", {200, good + std::string(4 << 20, ' ')}},
        {"not JSON", {200, "<html>"}},
        {"not UTF-8", {200, "{\"user_id\": \"\xff\xfe\"}"}},
        {"deep", {200, R"({"a":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}"}},
        {"wide", {200, wide + R"("a":0})"}},
        {"null", {200, "null"}},
        {"a list", {200, "[]"}},
        {"wrong types", {200, R"({"user_id": 7, "configs": {"key": 1}})"}},
    };
    // Init has to come first. A path keeps its last bad answer, and a run that fails at the user
    // request never gets as far as init.
    for (const std::string& path : {kInit, kUser}) {
        for (const auto& [name, reply] : answers) {
            SCOPED_TRACE(path + ": " + name);
            server.Answer(path, reply);
            ASSERT_TRUE(Start());
            EXPECT_EQ(RemoteConfigs::Get<int>("startMoney"), 500);
            EXPECT_EQ(folder.Read("DRENNIC_REMOTE_DATA"), cached);
            // The run ends at the bad answer: no init follows a bad user response, and no open
            // follows a bad init response.
            EXPECT_EQ(Paths().back(), path);
        }
    }
}

TEST_F(Backend, AResponseWithATextTooLongToKeepIsRefusedAndNoRecordCarriesIt) {
    const std::string huge(3 << 20, 'u');
    // One byte over the limit, against exactly the limit in `longest`, so the cases pin down the
    // boundary from both sides.
    const std::string tooLong(kMaxKeptTextBytes + 1, 'x');
    const std::string longest(kMaxKeptTextBytes, 'y');
    const struct {
        std::string path;
        Json reply;
        /// The field named in the warning, or none when the response is taken.
        std::string refused;
    } cases[] = {
        {kUser, {{"user_id", huge}}, "user_id"},
        {kUser, {{"user_id", "u"}, {"country_code", tooLong}}, "country_code"},
        {kInit, {{"user_tag", huge}, {"ab_test_id", "ab"}}, "user_tag"},
        {kInit, {{"ab_test_id", tooLong}}, "ab_test_id"},
        {kInit, {{"user_tag", longest}, {"ab_test_id", longest}}, ""},
    };
    std::vector<std::string> warnings;
    Log::OnMessage.Add(this, [&](std::string_view message, std::string_view, LogKind kind) {
        if (kind == LogKind::Warning) warnings.emplace_back(message);
    });
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path + " " + (test.refused.empty() ? "at the limit" : test.refused));
        // Good answers are set on both paths before the case replaces one of them. This also
        // removes the reply that the previous case left, so only one response is ever at fault.
        server.Answer(kUser, {200, Json{{"user_id", TestBackend::kUserId}}.dump()});
        server.ServeConfigs({});
        server.Answer(test.path, {200, test.reply.dump()});
        warnings.clear();
        ASSERT_TRUE(Start());
        Drennic::SendCustomEvent("sale", "");
        Quit();

        if (test.refused.empty()) {
            EXPECT_THAT(warnings, testing::IsEmpty());
            // A text of exactly the permitted length is kept whole and travels with later records.
            EXPECT_EQ(LastRecord(kEvent)["ab_test_id"], longest);
        } else {
            EXPECT_THAT(warnings, ElementsAre(fmt::format(
                                      "The backend's {} response is refused: {}: must be at most {} bytes "
                                      "long, not {}",
                                      test.path == kUser ? "USER" : "INIT", test.refused, kMaxKeptTextBytes,
                                      test.reply[test.refused].get<std::string>().size())));
        }
        // The server keeps the requests of earlier cases too, so each pass checks them all again.
        // The bound is far below the 3 MiB texts, which would show if they were copied into a
        // record.
        for (const auto& request : server.Requests()) ASSERT_LT(request.body.size(), 8192u) << request.path;
        // A file that was never written counts as 0 bytes, since a run may have nothing to store.
        for (const char* file : {"DRENNIC_REQUEST_QUEUE", "DRENNIC_REMOTE_DATA"})
            EXPECT_LT(folder.Exists(file) ? folder.Read(file).size() : 0, 8192u) << file;
    }
    Log::OnMessage.RemoveAll(this);
}

TEST_F(Backend, ASilentServerIsGivenUpOn) {
    server.Answer(kUser, {.fault = TestBackend::Fault::Stall});
    // This passes only if the client gives up on the stalled request by itself within Await's 20
    // seconds.
    ASSERT_TRUE(Start());
    EXPECT_THAT(Paths(), ElementsAre(kUser));
}

TEST_F(Backend, AnUntrustedOrMisnamedCertificateGetsNoRequest) {
    // Without the file, nothing vouches for the test server's certificate. The connection fails
    // before a request is sent, yet the game still starts.
    unsetenv("LEAF_BACKEND_CA_FILE");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(server.Requests().empty());

    const TestBackend misnamed("127.0.0.2");
    // The matching certificate file is supplied again, which leaves the name as the only thing
    // wrong.
    PointAt(misnamed);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(misnamed.Requests().empty());

    // The host is given without a scheme. One that includes it stops the launch with an exception,
    // unlike a connection failure, which the game survives.
    setenv("LEAF_BACKEND_HOST", "https://127.0.0.1", true);
    EXPECT_THROW(Launch(), std::runtime_error);
}

TEST_F(Backend, AVariableThatIsSetButEmptyLeavesTheFilesSetting) {
    for (const char* setting : {"HOST", "APP_ID", "SECRET", "CA_FILE"})
        setenv(fmt::format("LEAF_BACKEND_{}", setting).c_str(), "", true);
    // Doubled braces are fmt's way of writing a literal brace; the single pairs take the values.
    MakeWorld(fmt::format(
        R"({{"DrennicSettingsSO": {{"AppID": "{}", "AppSecret": "{}", "Host": "{}", "CaFile": "{}"}}}})",
        TestBackend::kAppId, TestBackend::kSecret, server.Host(), server.CaFile()));
    // Launch would not do here, because it makes a new world without this settings file.
    world->Load(R"([{"name": "SDK", "components": {"Drennic": {}}}])");
    ASSERT_TRUE(Await(Drennic::IsInit));
    // Finding the path here, and not "forged", shows that the file's secret was used for signing
    // as well as its host for connecting.
    EXPECT_THAT(Paths(), testing::Contains(kUser));
}

TEST_F(Backend, TheConsentDialogOpensItsLinksAndHoldsTheStartUntilAccepted) {
    server.Answer(kUser,
                  {200, R"({"user_id": "u", "compliance_content": {"header": "Privacy", "content": null,
        "tos_text": "Terms", "tos_url": "https://terms.test", "pp_text": "Policy", "pp_url": "https://policy.test"}})"});
    Launch();
    bool isAccepted = false;
    Drennic::Instance()->OnComplianceAccepted.Add(this, [&] { isAccepted = true; });
    // The dialog appears only after the user response, so the test waits for a child node. Waiting
    // for IsInit would time out, as that holds off until the dialog is accepted.
    ASSERT_TRUE(Await([&] { return world->NodeAt("SDK").FirstChild() != nullptr; }));
    Node& panel = world->NodeAt("SDK/Consent Dialog/Panel");

    support::Tap(*world, *panel.Find("Terms"));
    support::Tap(*world, *panel.Find("Privacy"));
    EXPECT_THAT(world->device.openedLinks, ElementsAre("https://terms.test", "https://policy.test"));
    // Following a link neither closes the dialog nor counts as consent.
    EXPECT_TRUE(panel.IsActive());
    EXPECT_FALSE(isAccepted);

    support::Tap(*world, *panel.Find("Accept"));
    ASSERT_TRUE(Await(Drennic::IsInit));
    EXPECT_FALSE(panel.IsActive());
    EXPECT_TRUE(isAccepted);
    EXPECT_THAT(Paths(), ElementsAre(kUser, kInit, kOpen));
}

TEST_F(Backend, TheBannersRevenueArrivesAndSoDoTheJourneysInOrder) {
    // The value is itself JSON kept as a string, as configuration values are plain texts.
    server.ServeConfigs({{"user_journey", R"({"rateUsTimerDuration": 3})"}});
    MakeWorld();
    BindOutsideSdks(world->Services());
    TW::Kessit::GameConfigsSO::GetGameConfigsSO().IsAdEnabled = true;
    TW::Kessit::GameSettings::SelectedSceneLoadSettings()->mainMenuScene = "empty";
    world->AddFile("scenes/empty.json", "{}");
    world->LoadScene("services_startup");
    ASSERT_TRUE(Await(Drennic::IsInit));
    // Await on its own steps by zero seconds. The extra Step inside the condition lets game time
    // run, which the startup scene and its journeys need in order to move on.
    ASSERT_TRUE(Await([this] {
        world->Step();
        return server.Requests(kEvent).size() == 3 && server.Requests(kRevenue).size() == 1;
    }));

    std::vector<std::string> events;
    for (const auto& request : server.Requests(kEvent)) events.push_back(Json::parse(request.body)["type"]);
    EXPECT_THAT(events, ElementsAre("journey-start", "journey-complete", "journey-start"));
    const Json revenue = LastRecord(kRevenue);
    EXPECT_EQ(revenue["type"], "ad_impression");
    // Compared as text, down to the spaces after the colons: the field holds a string of JSON, not
    // a nested object.
    EXPECT_EQ(revenue["rev_data"], R"({"mediation": "sample","sdk_version": "1.0","unit": "sample-banner",)"
                                   R"("unit_id": "sample-banner","network": "sample","format": "banner",)"
                                   R"("precision": "exact","name": "","revenue": "0"})");
}

}  // namespace
}  // namespace desktop
