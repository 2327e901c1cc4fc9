#include <gmock/gmock.h>

#include "backend/drennic.h"
#include "framework/widgets/message_sender.h"
#include "game/remote/products_remote_data.h"
#include "game/remote/purchasable_remote_data.h"
#include "game/remote/remote_variables.h"
#include "services/boot/game_configs_so.h"
#include "services/boot/loading_screen.h"
#include "services/boot/scene_controller.h"
#include "services/boot/system_initializer.h"
#include "services/remote/remote_manager.h"
#include "services/sdks/outside_sdks.h"
#include "support/test_world.h"

namespace {

using namespace Remote;
using namespace TW::Kessit;
using namespace testing;
using ShopSystem::StackType;

struct StartUp : Test {
    StartUp() {
        SystemInitializer::SystemSetupCompleted = LoadingScreen::LoadingScreenCompleted = false;
        world.AddFile("scenes/store.json", R"({"children": []})");
    }

    static bool IsInStore() { return Scene::Current().Name() == "store"; }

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
    for (int i = 0; i < 3; ++i) {
        texts.push_back(world.At<Text>("Loading Screen/Label").GetText());
        world.Run(0.55);
    }
    EXPECT_THAT(texts, ElementsAre("LOADING.", "LOADING..", "LOADING..."));

    ASSERT_TRUE(world.RunUntil(IsInStore, 0.8));
    EXPECT_FALSE(Scene::Current().Find<LoadingScreen>());
    EXPECT_TRUE(SceneController::Instance() && MessageSender::Instance() && DrennicSDK::Drennic::Instance());
    EXPECT_EQ(ProductsRemoteData::TypeToProductData.size(), 4u);
    EXPECT_EQ(world.screen.targetFrameRate, 60);
    EXPECT_EQ(GameConfigsSO::GetGameConfigsSO().productName, "Leaf & Ledger");
}

TEST_F(StartUp, TheBarStandsStillWithGameTimeButSlowFramesDoNotStretchIt) {
    world.LoadScene("startup");
    Time::SetScale(0);
    world.Run(5);
    EXPECT_FALSE(LoadingScreen::LoadingScreenCompleted);

    Time::SetScale(1);
    for (int frame = 0; frame < 14; ++frame) world.Step(0.2f);
    EXPECT_TRUE(LoadingScreen::LoadingScreenCompleted);
}

TEST_F(StartUp, TheBarGivesUpOnASlowSdkButTheStoreWaitsForIt) {
    struct SlowSdk : OutsideSdks::PublisherSdk {
        bool IsInitialized() const override { return Time::Now() > 14; }
    };
    world.Services().Make<OutsideSdks::PublisherSdk, SlowSdk>();
    world.LoadScene("startup");
    const auto& bar = world.At<Image>("Loading Screen/Bar/Fill");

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
    EXPECT_THAT([&] { world.Run(1); }, ThrowsMessage<ContentError>(HasSubstr("LEAF_BACKEND_APP_ID")));
}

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

    DrennicSDK::RemoteConfigs::Shared().remoteConfigData = {{"economy", R"({"StartMoney": "lots"})"}};
    RemoteManager::Instance()->SetupRemote();
    EXPECT_EQ(RemoteVariables::StartMoney, 200);
    EXPECT_THAT(PurchasableRemoteData::KeyToPriceDataDic, IsEmpty());
}

}  // namespace
