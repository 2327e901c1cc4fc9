/*
 * Checks the text the SDK sends and reads: the JSON of its records, the addresses they go to, the
 * signature and the remote values. The fixture supplies a world with a known device, so a record
 * can be compared letter by letter. A test that needs posted records calls Start first, sends
 * through the SDK and runs the world until the fake plug-in has noted them. The other tests call
 * the converters directly and need no start-up.
 */
#include "backend/remote_configs.h"
#include "backend/transport/signature.h"
#include "backend/utilities.h"
#include "sdk_fixture.h"

namespace DrennicSDK {
namespace {

using Records = SdkFixture;
using testing::EndsWith;

TEST_F(Records, AnEventIsWrittenInTheWireFormat) {
    world.device.info.language = "he";
    // Five and a half hours behind UTC is -19800 seconds, which must come out as "-05:30:00", with
    // one sign for the whole.
    world.device.utcOffsetSeconds = -(5 * 3600 + 30 * 60);
    world.device.reachability = Reachability::CarrierNetwork;
    auto record = EventData::CreateEventData();
    record.type = "sale";

    EXPECT_EQ(
        ToJson(record),
        R"({"platform":"android","environment":"production","creation_date":1700000000000,)"
        R"("session_id":1700000000000,"session_num":0,"real_time_since_start_up":0.0,"user_id":"",)"
        R"("is_debug":false,"idfa":"","idfv":"device-id","ab_test_id":"","user_tag":"NO_TAG",)"
        R"("user_labels":[],"country_code":"","bundle_id":"com.example.test","app_version":"1.0",)"
        R"("build_no":"","device_model":"Test Phone","os_version":"Test OS","sdk_version":"v0.2.0",)"
        R"("engine_version":"1.0","lang":"IW","timezone_offset":"-05:30:00","connection_type":"cellular",)"
        R"("consent_status":"NotDetermined","order":2,"api":"v2","type":"sale","level":"1","custom_data":""})");
}

TEST_F(Records, EachKindGoesToItsOwnAddressWithItsOwnFields) {
    Start();
    world.device.battery = {0.5f, BatteryStatus::Charging};
    Drennic::SendTransactionEvent("buy", -5, 10, "shelf");
    Drennic::SendMmpEvent("mmp-1");
    // The revenue must keep its plain decimal form where a common conversion would give 1e-05. The
    // bag is JSON text inside the JSON record, hence the escaped quotes.
    DrennicBase::AdImpressionEvent(CustomData().AddObject("revenue", 0.00001), "");
    DrennicBase::MonitoringData("probe", CustomData());
    world.Run(0.1);

    const std::pair<const char*, const char*> expected[] = {
        {"data/transaction", R"("type":"buy","amount":-5,"final_amount":10,"source":"shelf","level":"1"})"},
        {"mmp", R"("mmp_user_id":"mmp-1"})"},
        {"data/revenue",
         R"("type":"ad_impression","level":"1","rev_data":"{\"revenue\": \"0.00001\"}","custom_data":""})"},
        {"data/monitoring", R"("type":"probe","battery_level":50,"battery_status":"Charging",)"
                            R"("lowPowerModeEnabled":"","level":"1","log_data":"{}"})"},
    };
    ASSERT_EQ(plugin.posts.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(plugin.posts[i].url, std::string("https://backend.test/new/v2/") + expected[i].first);
        // Only the end of a record is compared, from its api field on, as the test above covers
        // the shared fields before it.
        EXPECT_THAT(plugin.posts[i].data, EndsWith(std::string(R"("api":"v2",)") + expected[i].second));
    }

    using enum DrennicRequest::RequestType;
    EXPECT_EQ(DrennicRequest::GetRequestUrl(TEST), "");
    EXPECT_EQ(DrennicRequest::GetTypeWithName("Event"), EVENT);
    // The lower-case name does not find TEST and ends at OPEN.
    EXPECT_EQ(DrennicRequest::GetTypeWithName("test"), OPEN);
}

TEST_F(Records, ASessionsDurationRoundsHalvesToEven) {
    // 1250 ms is exactly 1.25 s: the even digit gives 1.2, where rounding halves up would give
    // 1.3.
    for (const auto& [milliseconds, seconds] : {std::pair{1234, 1.2}, {1250, 1.2}, {1350, 1.4}}) {
        SessionData session;
        session.AssignEndTimeAndDuration(milliseconds);
        EXPECT_EQ(session.duration, seconds) << milliseconds;
    }
}

TEST(CustomData, IsAlwaysJsonWithItsGroupsInOrder) {
    CustomData bag;
    EXPECT_EQ(Utilities::BuildCustomJson(bag), "{}");

    // One key may stand once in each group of types. The groups are written as truth values,
    // texts, doubles, floats and whole numbers, whatever the order of the calls.
    bag.AddObject("a", std::int64_t{1} << 40).AddObject("a", 0.1f).AddObject("a", 3.0).AddObject("a", true);
    bag.AddObject("q\"", "line\n\\\xff").AddObject("c", 'x').AddObject("none", nullptr);
    // The byte 0xff is not valid UTF-8 and becomes U+FFFD. That character needs an ordinary
    // literal between the raw ones, which would keep the escape as it stands.
    EXPECT_EQ(Utilities::BuildCustomJson(bag),
              R"({"a": "True","q\"": "line\n\\)"
              "\uFFFD"
              R"(","c": "x","none": "","a": "3","a": "0.1","a": "1099511627776"})");
    // The whole numbers already hold this key, so a second one throws.
    EXPECT_THROW(bag.AddObject("a", 1), std::invalid_argument);
}

TEST(Signature, IsHmacSha256InLowerCaseHex) {
    EXPECT_EQ(Utilities::SignString({}, {}),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
    EXPECT_EQ(Utilities::SignString("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(JsonArrays, AreReadBareAndWrittenWrapped) {
    EXPECT_EQ(Utilities::ToJsonArray(Utilities::FromJsonArray<int>("[1, 2]")), R"({"dataArray":[1,2]})");
    EXPECT_THROW(Utilities::FromJsonArray<int>("[1,"), std::invalid_argument);
}

TEST_F(Records, RemoteValuesConvertOrFallBack) {
    // Of two equal keys the first counts, so "count" is 30 and not 7; the spaces and the plus sign
    // around it are accepted.
    RemoteConfigs::SetRemoteConfigs({{{"count", " +30 "},
                                      {"count", "7"},
                                      {"rate", "1.5"},
                                      {"comma", "1,5"},
                                      {"nan", "nan"},
                                      {"on", "TRUE"},
                                      {"fps", R"({"fps": 2, "more": 1})"},
                                      {"wrong", R"({"fps": "2"})"}}});
    EXPECT_EQ(RemoteConfigs::Get<int>("count"), 30);
    EXPECT_EQ(RemoteConfigs::Get<double>("rate"), 1.5);
    EXPECT_TRUE(RemoteConfigs::Get<bool>("on"));
    // The type of the default chooses the conversion: "1.5" is no int, so the int 7 comes back.
    EXPECT_EQ(RemoteConfigs::GetWithDefaultValue("rate", 7), 7);
    for (const char* key : {"Count", "comma", "nan", "on"})
        EXPECT_EQ(RemoteConfigs::GetWithDefaultValue(key, 7.0), 7) << key;

    FPSData payload;
    EXPECT_TRUE(RemoteConfigs::Get("fps", payload));
    EXPECT_EQ(payload.fps, 2);
    // A payload needs a JSON object whose fields have the right types: in "wrong" the number is a
    // text, while the unknown field "more" in "fps" does no harm.
    for (const char* key : {"missing", "on", "count", "wrong"})
        EXPECT_FALSE(RemoteConfigs::Get(key, payload)) << key;
}

}  // namespace
}  // namespace DrennicSDK
