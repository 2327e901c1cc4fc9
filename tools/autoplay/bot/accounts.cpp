/*
 * Checks the store's money against a balance: the opening sum and the takings must equal what is
 * spent, in the wallet, in piles and in flight. Sales come from the registers' events, and VIP
 * upgrades from comparing each shelf with the frame before. Each sale can put off the moment from
 * which the balance means something, as its bundles take time to appear.
 */
#include "bot/accounts.h"

#include "game/checkout/checkout.h"
#include "game/checkout/checkout_register.h"
#include "game/money/money_stack.h"
#include "game/products/product.h"
#include "game/remote/products_remote_data.h"
#include "game/remote/remote_variables.h"
#include "game/stacks/stack_area.h"
#include "game/unlocking/purchasable_world_object.h"

namespace autoplay {

namespace {

using namespace ShopSystem;
using Remote::ProductsRemoteData;

// A VIP shelf pays a quarter of a second after the upgrade, and bundles come 0.16 s or three slow frames
// apart.
constexpr double kPayingDelay = 0.35;
constexpr double kTimePerBundle = 0.2;

// The first plant decides; other stackables are passed over.
std::optional<StackType> PlantOn(const VipShelf& shelf) {
    for (const IStackable* item : TopOf(shelf).Stackables())
        if (dynamic_cast<const Product*>(item)) return item->StackData().StackType;
    return std::nullopt;
}

// A bundle counts only while it has a target to move to.
int MoneyInFlight() {
    int sum = 0;
    for (const auto* bundle : Scene::Current().FindAll<CurrencySystem::MoneyStack>())
        if (bundle->TargetTransform()) sum += RoundToInt(bundle->Value());
    return sum;
}

}  // namespace

// With spending on record, the opening sum is whatever balances the books now: 300 spent, 50 in
// the wallet and 20 in piles make 370.
Accounts::Accounts(const Store& store) : _store(store), _underUpgrade(store.vipShelves.size()) {
    // Before anything has been paid for, nothing can have been sold either.
    _opening = Spent() == 0 ? Remote::RemoteVariables::StartMoney
                            : Spent() + store.Wallet() + store.MoneyInPiles() + MoneyInFlight();
    for (const Checkout* checkout : store.checkouts)
        checkout->Register->OnItemSold.Add(this, [this](Product& plant) {
            Book(ProductsRemoteData::TypeToProductData.at(plant.StackData().StackType));
        });
}

Accounts::~Accounts() {
    // The handlers hold `this`, so they must go before it does.
    for (const Checkout* checkout : _store.checkouts) checkout->Register->OnItemSold.RemoveAll(this);
}

void Accounts::Observe() {
    for (std::size_t i = 0; i < _underUpgrade.size(); ++i) {
        const std::optional<StackType> before =
            std::exchange(_underUpgrade[i], PlantOn(*_store.vipShelves[i]));
        // A plant that was there a frame ago and is gone now counts as sold at its upgraded value.
        // The first call has nothing to compare with and books nothing.
        if (before && !_underUpgrade[i]) Book(ProductsRemoteData::TypeToUpgradedProductData.at(*before));
    }
}

bool Accounts::IsQuiet() const {
    return Time::Now() >= _quietAt;
}

std::int64_t Accounts::Unaccounted() const {
    return _opening + _takings - Spent() - _store.Wallet() - _store.MoneyInPiles() - MoneyInFlight();
}

void Accounts::Book(const StackData& sale) {
    ++_saleCount;
    _takings += static_cast<std::int64_t>(sale.moneyValue);
    // Four bundles take 0.35 + 4 * 0.2 = 1.15 s. A small sale after a big one does not bring the
    // quiet moment forward.
    _quietAt = std::max(_quietAt, Time::Now() + kPayingDelay + kTimePerBundle * sale.moneyModelCount);
}

std::int64_t Accounts::Spent() const {
    std::int64_t spent = 0;
    // A locked area counts with the part already paid: a price of 200 with 150 remaining gives 50.
    for (const Area* area : _store.areas)
        spent +=
            std::int64_t{area->PriceData().MoneyAmount} - (area->IsUnlocked() ? 0 : area->RemainingMoney());
    // At level 2, the costs of offers 0 and 1 are added.
    for (const Track& track : _store.tracks)
        for (int level = 0; level < track.level(); ++level) spent += track.offerAt(level).cost;
    return spent;
}

}  // namespace autoplay
