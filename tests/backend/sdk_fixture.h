/*
 * Gives the tests of the SDK a headless world, a backend that answers the start-up and a plug-in
 * that only notes what it is asked to post. HTTP requests of the start-up go to the world's
 * responder, while records go to the plug-in, so the two can be counted apart. A test usually
 * calls Start, sends something and reads it back with TakePosted. A test that must change the
 * settings or the answers first does so and then calls Load itself.
 */
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/bridge/drennic_controller.h"
#include "backend/drennic.h"
#include "backend/drennic_settings_so.h"
#include "engine/core/log.h"
#include "support/test_world.h"

namespace DrennicSDK {

/// A native plug-in that notes its posts, and leaves the answers to the test.
struct FakeController : DrennicController {
    std::vector<DrennicRequest> posts;

    std::string FetchAdId() override { return "ad-id"; }
    std::string getBuildNumber() override { return "12"; }
    void ShowConsentPopUp(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {}
    void OpenWebPage(const std::string&) override {}
    // Rebuilds a whole request from the arguments, so that it can be handed back as a failed one.
    // The user is not passed in and is therefore fixed, and the type is derived from the address.
    void DrennicPost(const std::string& url, const std::string& body, const std::string&, const std::string&,
                     int tryCount, std::int64_t lastTryTS) override {
        DrennicRequest& post = posts.emplace_back();
        post.url = url;
        post.data = body;
        post.tryCount = tryCount;
        post.lastTryTS = lastTryTS;
        post.userId = "user";
        post.requestType = DrennicRequest::GetTypeWithUrl(url);
    }
};

/// The warnings of the game's log while this exists.
struct LoggedWarnings {
    LoggedWarnings() {
        Log::OnMessage.Add(this, [this](std::string_view message, std::string_view, LogKind kind) {
            if (kind == LogKind::Warning) lines.emplace_back(message);
        });
    }
    ~LoggedWarnings() { Log::OnMessage.RemoveAll(this); }
    // The handler holds the address of this object, so a copy would never receive a line.
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    std::vector<std::string> lines;
};

/// The SDK in a headless world whose backend accepts the start-up.
class SdkFixture : public testing::Test {
protected:
    SdkFixture() {
        // Set again for each test, as a test may clear it.
        DrennicSettingsSO::Get().Host = "backend.test";
        // Reads `userResponse` at each request, so a test can still change it before the start-up.
        world.http.respond = [this](const HttpRequest& request) {
            return HttpResponse{HttpResult::Success, 200,
                                request.url.ends_with("/user") ? userResponse : "{}"};
        };
    }

    // The fields are JSON put into the scene as it is, for example {"isNetworkCheckActive": true}.
    // No plug-in is bound here.
    void Load(const std::string& fields = "{}") {
        world.Load(R"([{"name": "SDK", "components": {"Drennic": )" + fields + "}}]");
    }
    void Start() {
        // Bound before the scene loads, so that the component finds it from its first frame.
        world.Services().Bind<DrennicController>(plugin);
        Load();
        ASSERT_TRUE(world.RunUntil(Drennic::IsInit));
    }

    /// Lets the queue drain, and gives the named fields of each record posted since the last call.
    std::vector<std::string> TakePosted(std::initializer_list<const char*> fields) {
        world.Run(0.5);
        std::vector<std::string> lines;
        for (const DrennicRequest& post : std::exchange(plugin.posts, {})) {
            const Json record = Json::parse(post.data);
            std::string& line = lines.emplace_back();
            for (const char* field : fields) {
                if (!record.contains(field)) continue;
                if (!line.empty()) line += ' ';
                line += record[field].is_string() ? record[field].get<std::string>() : record[field].dump();
            }
        }
        return lines;
    }

    // Declared before the world, and so destroyed after it, since the world's services refer to
    // it.
    FakeController plugin;
    support::TestWorld world;
    std::string userResponse = R"({"user_id": "user", "compliance_content": null})";
};

}  // namespace DrennicSDK
