/*
 * Runs the start-up scene in a simulated world and checks how it gets to the store and which
 * tunable values are then in force. The first tests follow the loading bar, the SDK wait and the
 * way to the store scene by stepping the clock. The later ones put entries into the shared remote
 * configuration, call SetupRemote and read the result from static tables or from the assets' JSON.
 * Those tables, the configuration and the two completion flags are static, so the outcome depends
 * on setting entries before each setup and on clearing the flags before each test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/drennic.h"
#include "framework/widgets/message_sender.h"
#include "game/office/office_data.h"
#include "game/office/player_upgrades_so.h"
#include "game/remote/products_remote_data.h"
#include "game/remote/purchasable_remote_data.h"
#include "game/remote/remote_variables.h"
#include "services/boot/game_configs_so.h"
#include "services/boot/loading_screen.h"
#include "services/boot/scene_controller.h"
#include "services/boot/system_initializer.h"
#include "services/journeys/user_journey_system_settings.h"
#include "services/remote/remote_manager.h"
#include "services/sdks/outside_sdks.h"
#include "support/test_world.h"

namespace {

using namespace Remote;
using namespace TW::Kessit;
using namespace testing;
using ShopSystem::StackType;
using ShopSystem::Office::HrUpgradesSo;
using Units::Players::PlayerUpgradesSO;

/// The payload in force in a remote-tunable asset, as JSON.
template <class Asset>
std::string InForce(std::string_view resource) {
    // Goes through LoadAsset on each call, so it shows a remote value only if the setup wrote that
    // value into the very asset that is loaded under this name.
    return LoadAsset<Asset>(resource).ConvertCurrentInfoToJSON();
}

// Gives each test a world whose store scene is empty, so reaching the store needs none of the
// shop's own content.
struct StartUp : Test {
    StartUp() {
        // Both flags are static and outlive a test. Left true by an earlier one, they would let
        // the next start count as finished before its bar has moved.
        SystemInitializer::SystemSetupCompleted = LoadingScreen::LoadingScreenCompleted = false;
        world.AddFile("scenes/store.json", R"({"children": []})");
    }

    static bool IsInStore() { return Scene::Current().Name() == "store"; }

    // The scene is loaded first, so that the manager is there to be called, and the entries are in
    // place before the setup that reads them.
    void SetUpRemoteWith(std::vector<DrennicSDK::DataModels::RemoteConfigData> entries) {
        world.LoadScene("startup");
        DrennicSDK::RemoteConfigs::Shared().remoteConfigData = std::move(entries);
        RemoteManager::Instance()->SetupRemote();
    }

    support::TestWorld world;
};

TEST_F(StartUp, WithoutABackendTheStoreOpensAfterTheBarAndKeepsTheServices) {
    world.LoadScene("startup");
    std::vector<std::string> texts;
    // Samples the label at 0, 0.55 and 1.1 seconds, which catches one, two and three dots in turn.
    // The loop ends 1.65 seconds into the start.
    for (int i = 0; i < 3; ++i) {
        texts.push_back(world.At<Text>("Loading Screen/Label").GetText());
        world.Run(0.55);
    }
    EXPECT_THAT(texts, ElementsAre("LOADING.", "LOADING..", "LOADING..."));

    // With 1.65 seconds gone, this allows the store to open up to about 2.45 seconds after the
    // scene was loaded.
    ASSERT_TRUE(world.RunUntil(IsInStore, 0.8));
    // The loading screen goes with its scene, while the services checked next have to survive the
    // change to the store.
    EXPECT_FALSE(Scene::Current().Find<LoadingScreen>());
    EXPECT_TRUE(SceneController::Instance() && MessageSender::Instance() && DrennicSDK::Drennic::Instance());
    // No remote entry was given, so these four products come from the shipped data.
    EXPECT_EQ(ProductsRemoteData::TypeToProductData.size(), 4u);
    EXPECT_EQ(world.screen.targetFrameRate, 60);
    EXPECT_EQ(GameConfigsSO::GetGameConfigsSO().productName, "Leaf & Ledger");
}

// The bar follows scaled time: five seconds at scale 0 do not complete it. Once time runs again,
// 14 coarse frames of 0.2 seconds, 2.8 seconds in all, must be enough, so a long frame has to
// count with its full length or nearly so.
TEST_F(StartUp, TheBarStandsStillWithGameTimeButSlowFramesDoNotStretchIt) {
    world.LoadScene("startup");
    Time::SetScale(0);
    world.Run(5);
    EXPECT_FALSE(LoadingScreen::LoadingScreenCompleted);

    Time::SetScale(1);
    for (int frame = 0; frame < 14; ++frame) world.Step(0.2f);
    EXPECT_TRUE(LoadingScreen::LoadingScreenCompleted);
}

// Two waits are told apart here. The bar stops at 0.7 while the SDK is not ready and later fills
// up regardless, but the scene change still waits until the SDK reports that it is initialized.
TEST_F(StartUp, TheBarGivesUpOnASlowSdkButTheStoreWaitsForIt) {
    struct SlowSdk : OutsideSdks::PublisherSdk {
        bool IsInitialized() const override { return Time::Now() > 14; }
    };
    // Registered before the scene is loaded, so that the start-up finds this SDK when it looks for
    // one.
    world.Services().Make<OutsideSdks::PublisherSdk, SlowSdk>();
    world.LoadScene("startup");
    const auto& bar = world.At<Image>("Loading Screen/Bar/Fill");

    // At 10.5 seconds the bar is still held at 0.7. Three more seconds make 13.5, short of the
    // SDK's 14, so the bar is full and the store is still closed. The last wait reaches to 15 and
    // so passes the moment of readiness.
    world.Run(10.5);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.7f);
    world.Run(3);
    ASSERT_FALSE(IsInStore());
    EXPECT_EQ(bar.FillAmount(), 1);
    EXPECT_TRUE(world.RunUntil(IsInStore, 1.5));
}

TEST_F(StartUp, AMissingApplicationIdEndsTheStart) {
    world.AddFile("data/DrennicSettings.json", R"({"DrennicSettingsSO": {"AppID": ""}})");
    world.LoadScene("startup");
    // Loading the scene is outside the lambda, so the error has to come from running the world.
    // Its text must name the setting that supplies the id.
    EXPECT_THAT([&] { world.Run(1); }, ThrowsMessage<ContentError>(HasSubstr("LEAF_BACKEND_APP_ID")));
}

// Covers how payloads merge with shipped data. Type 5 is Flower, and its first entry wins with 50
// over 1. Cactus is not in the payload and keeps 15, and the two upgraded products stay although
// the payload has no list for them.
TEST_F(StartUp, RemotePayloadsFillTheTablesAndTheFirstOfTwoEntriesHolds) {
    SetUpRemoteWith({
        {"economy", R"({"StartMoney": 0})"},
        {"products", R"({"ProductRemoteData": [
            {"ProductStackType": 5, "ProductStackData": {"moneyValue": 50, "moneyModelCount": 5}},
            {"ProductStackType": 5, "ProductStackData": {"moneyValue": 1, "moneyModelCount": 1}}]})"},
        {"purchasables", R"({"PurchasableData": [
            {"ID": "pond", "PriceData": {"MoneyAmount": 7}}, {"ID": "pond", "PriceData": {"MoneyAmount": 8}}]})"},
    });
    EXPECT_EQ(RemoteVariables::StartMoney, 0);
    EXPECT_EQ(ProductsRemoteData::TypeToProductData.at(StackType::Flower).moneyValue, 50);
    EXPECT_EQ(ProductsRemoteData::TypeToProductData.at(StackType::Cactus).moneyValue, 15);
    EXPECT_EQ(ProductsRemoteData::TypeToUpgradedProductData.size(), 2u);
    EXPECT_EQ(PurchasableRemoteData::KeyToPriceDataDic.at("pond").MoneyAmount, 7);

    // The assignment drops all three earlier entries. A second setup must then start afresh:
    // StartMoney cannot be read from a word and returns to 200, and the price of the pond is gone
    // instead of lingering in the table.
    DrennicSDK::RemoteConfigs::Shared().remoteConfigData = {{"economy", R"({"StartMoney": "lots"})"}};
    RemoteManager::Instance()->SetupRemote();
    EXPECT_EQ(RemoteVariables::StartMoney, 200);
    EXPECT_THAT(PurchasableRemoteData::KeyToPriceDataDic, IsEmpty());
}

TEST_F(StartUp, ARemotePayloadWithANumberOutOfItsRangeLeavesTheShippedOneAndIsLogged) {
    // Maps each remote key to a function that reads the matching asset anew. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    const std::map<std::string, std::string (*)()> payloads{
        {"economy", [] { return InForce<EconomyRemoteSo>("SO/Remote/Economy"); }},
        {"products", [] { return InForce<ProductsRemoteSo>("SO/Remote/Products"); }},
        {"purchasables", [] { return InForce<PurchasablesRemoteSo>("SO/Remote/Purchasables"); }},
        {"player_upgrades", [] { return InForce<PlayerUpgradesSO>("SO/Player/Player Upgrade Data"); }},
        {"staff_upgrades", [] { return InForce<HrUpgradesSo>("SO/Remote/Staff Upgrades"); }},
        {"user_journey", [] { return InForce<UserJourneySystemSettingsSO>("SO/Remote/User Journey"); }},
    };
    // One remote payload and whether it is accepted as a whole.
    struct Case {
        const char* key;
        const char* payload;
        bool isTaken;
        /// The problem that the log names when the payload is refused, else a part of the payload in force.
        const char* words;
    };
    // Rows sit on and beyond the limits: StartMoney takes 0 and 1000000 but refuses -1 and
    // 2147483647. One bad entry refuses the whole payload, and the log names a single problem, as
    // with the speed list whose entry 1 is 0. Prices and costs may be negative, so -5, -7 and -3
    // are taken, while rewards, speeds, capacities and delays are held to their ranges.
    const Case cases[] = {
        {"economy", R"({"StartMoney": -1})", false, "StartMoney: must be 0 or more, not -1"},
        {"economy", R"({"StartMoney": 0})", true, R"("StartMoney":0)"},
        {"economy", R"({"StartMoney": 2147483647})", false,
         "StartMoney: must be 1000000 or less, not 2147483647"},
        {"economy", R"({"StartMoney": 1000000})", true, R"("StartMoney":1000000)"},
        {"products",
         R"({"ProductRemoteData": [{"ProductStackType": 5, "ProductStackData": {"moneyValue": 3e38, "moneyModelCount": 3}}]})",
         false,
         "ProductRemoteData: entry 0: ProductStackData: moneyValue: must be 1000000 or less, not 3e+38"},
        {"products",
         R"({"UpgradedProductRemoteData": [{"ProductStackType": 3, "ProductStackData": {"moneyValue": 9, "moneyModelCount": 101}}]})",
         false,
         "UpgradedProductRemoteData: entry 0: ProductStackData: moneyModelCount: must be 100 or less, not "
         "101"},
        {"products",
         R"({"ProductRemoteData": [{"ProductStackType": 4, "ProductStackData": {"moneyValue": 1000000, "moneyModelCount": 100}}]})",
         true, R"("moneyValue":1000000.0,"moneyModelCount":100)"},
        {"products",
         R"({"ProductRemoteData": [{"ProductStackType": 5, "ProductStackData": {"moneyValue": 50, "moneyModelCount": 0}}]})",
         false, "ProductRemoteData: entry 0: ProductStackData: moneyModelCount: must be above 0, not 0"},
        {"products",
         R"({"UpgradedProductRemoteData": [{"ProductStackType": 2, "ProductStackData": {"moneyValue": -0.5, "moneyModelCount": 1}}]})",
         false,
         "UpgradedProductRemoteData: entry 0: ProductStackData: moneyValue: must be 0 or more, not -0.5"},
        {"products",
         R"({"ProductRemoteData": [{"ProductStackType": 5, "ProductStackData": {"moneyValue": 0, "moneyModelCount": 1}}]})",
         true, R"("moneyValue":0.0,"moneyModelCount":1)"},
        {"purchasables",
         R"({"PurchasableData": [{"ID": "pond", "PriceData": {"MoneyAmount": 0}}, {"ID": "gate", "PriceData": {"MoneyAmount": -5}}]})",
         true, R"("ID":"gate","PriceData":{"MoneyAmount":-5)"},
        {"player_upgrades", R"({"SpeedList": [6, 0], "SpeedCostsList": [50, -1]})", false,
         "SpeedList: entry 1: must be above 0, not 0"},
        {"player_upgrades", R"({"CapacityList": [-4]})", false,
         "CapacityList: entry 0: must be above 0, not -4"},
        {"player_upgrades", R"({"SpeedList": [3], "SpeedCostsList": [-7]})", true,
         R"("SpeedCostsList":[-7])"},
        {"staff_upgrades",
         R"({"CapacityUpgrades": [{"MoneyCost": 80, "Reward": 2}, {"MoneyCost": -1, "Reward": 0}]})", false,
         "CapacityUpgrades: entry 1: Reward: must be above 0, not 0"},
        {"staff_upgrades", R"({"SpeedUpgrades": [{"MoneyCost": 100, "Reward": 0}]})", false,
         "SpeedUpgrades: entry 0: Reward: must be above 0, not 0"},
        {"staff_upgrades", R"({"EmployeeUpgrades": [{"MoneyCost": 150, "Reward": -1}]})", false,
         "EmployeeUpgrades: entry 0: Reward: must be 0 or more, not -1"},
        {"staff_upgrades", R"({"EmployeeUpgrades": [{"MoneyCost": 150, "Reward": 1000000000}]})", false,
         "EmployeeUpgrades: entry 0: Reward: must be 50 or less, not 1000000000"},
        {"player_upgrades", R"({"CapacityList": [4, 100000]})", false,
         "CapacityList: entry 1: must be 100 or less, not 100000"},
        {"staff_upgrades", R"({"SpeedUpgrades": [{"MoneyCost": 100, "Reward": 1e9}]})", false,
         "SpeedUpgrades: entry 0: Reward: must be 50 or less, not 1000000000"},
        {"staff_upgrades",
         R"({"EmployeeUpgrades": [{"MoneyCost": 0, "Reward": 0}, {"MoneyCost": -3, "Reward": 1}]})", true,
         R"("EmployeeUpgrades":[{"MoneyCost":0,"Reward":0},{"MoneyCost":-3,"Reward":1}])"},
        {"user_journey", R"({"rateUsTimerDuration": -60})", false,
         "rateUsTimerDuration: must be 0 or more, not -60"},
        {"user_journey", R"({"regularInterDelay": [60, -1]})", false,
         "regularInterDelay: entry 1: must be 0 or more, not -1"},
        {"user_journey", R"({"rateUsDelay": 0, "firstInterTimerDuration": 0})", true,
         R"("firstInterTimerDuration":0)"},
    };

    world.LoadScene("startup");
    // A setup without entries from this test comes first, so the JSON kept below is the shipped
    // state that refused payloads are compared with.
    RemoteManager::Instance()->SetupRemote();
    std::map<std::string, std::string> shipped;
    for (const auto& [key, payload] : payloads) shipped[key] = payload();
    std::vector<std::string> warnings;
    // Registered under this fixture's address, by which it is removed after the loop. The message
    // arrives as a view, so its text is copied into a string that outlives the call.
    Log::OnMessage.Add(this, [&](std::string_view message, std::string_view, LogKind kind) {
        if (kind == LogKind::Warning) warnings.emplace_back(message);
    });

    for (const Case& test : cases) {
        SCOPED_TRACE(test.payload);
        warnings.clear();
        // Each case replaces the whole configuration with one entry. Nothing may carry over: the
        // economy case that takes 0 is followed by a refused one, after which the asset must equal
        // the shipped JSON and not hold that 0.
        DrennicSDK::RemoteConfigs::Shared().remoteConfigData = {{test.key, test.payload}};
        RemoteManager::Instance()->SetupRemote();
        const std::string inForce = payloads.at(test.key)();
        if (test.isTaken) {
            // An accepted payload has to pass in silence. For a refused one, the match below wants
            // exactly one warning with exactly this text.
            EXPECT_THAT(warnings, IsEmpty());
            EXPECT_THAT(inForce, HasSubstr(test.words));
        } else {
            EXPECT_THAT(warnings,
                        ElementsAre(fmt::format("The shipped {} is used, as the remote one cannot be: {}",
                                                test.key, test.words)));
            EXPECT_EQ(inForce, shipped.at(test.key));
        }
    }
    // The listener refers to a local vector, so it must be gone before the test returns. The setup
    // below logs to nobody here.
    Log::OnMessage.RemoveAll(this);

    // Checks the refusal once more at the variable the game reads, as the loop only looked at the
    // assets' JSON.
    DrennicSDK::RemoteConfigs::Shared().remoteConfigData = {{"economy", R"({"StartMoney": -1})"}};
    RemoteManager::Instance()->SetupRemote();
    EXPECT_EQ(RemoteVariables::StartMoney, 200);
}

}  // namespace
