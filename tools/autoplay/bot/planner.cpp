#include "bot/planner.h"

#include <algorithm>
#include <random>

#include "engine/navigation/nav_system.h"
#include "framework/utilities/vector_extensions.h"
#include "game/checkout/checkout.h"
#include "game/checkout/checkout_register.h"
#include "game/money/money_stack_area.h"
#include "game/objectives/objective_ui.h"
#include "game/player/player.h"
#include "game/products/garbage.h"
#include "game/shelves/shelf.h"
#include "game/storage/storage_shelf.h"
#include "game/trash/trash_bin.h"
#include "game/unlocking/purchasable_world_object.h"
#include "game/vip/vip_shelf.h"
#include "game/vip_customers/vip_customer_npc.h"

namespace autoplay {

namespace {

using namespace ShopSystem;
using enum Errand::Kind;
using TW::Kessit::Utilities::VectorExtensions::FlatDistance;

// What chores are worth, with one plant put on a shelf as the unit.
constexpr float kWorthOfWaitingCustomer = 6;
constexpr float kWorthOfQueuingCustomer = 12;
constexpr float kWorthOfFreeVipShelf = 12;
constexpr float kWorthOfFreeHands = 20;
/// Takes the place of a very short walk, as every chore takes some time.
constexpr float kSecondsAtFixture = 2;
constexpr float kSecondsPerSale = 3;
constexpr float kStrongestDislike = 1.4f;
/// The arrow hovers a little off what it points at.
constexpr float kArrowReach = 2;

bool IsOpen(const Component& fixture) {
    return fixture.GetNode().IsActive();
}

Errand InFrontOf(const Component& fixture, Errand::Kind kind, float distance = 1.5f) {
    const Node& node = fixture.GetNode();
    return {kind, &fixture, node.Position() + node.Forward() * distance};
}

/// Where he stands to throw garbage away, as a player would: 1.5 before the bin is where its volume ends, and
/// whether it took the garbage there was left to how near he happened to stop.
Errand ToTheBin(const TrashBin& bin) {
    return InFrontOf(bin, Errand::Kind::ThrowAway, 1.3f);
}

/// Where he takes a VIP station's garbage: before it, and aside from the VIPs who come up to it in line,
/// among whom he could not stand.
Errand ToTheGarbage(const VipShelf& shelf) {
    Errand errand = InFrontOf(shelf, Errand::Kind::ClearGarbage, 1.4f);
    if (const auto* vip = shelf.FirstCustomer()) {
        const Node& node = shelf.GetNode();
        const float side = glm::dot(vip->GetNode().Position() - node.Position(), node.Right());
        errand.spot -= node.Right() * std::copysign(0.5f, side);
    }
    return errand;
}

Errand ToBuy(const Area& area) {
    return {Buy, &area, area.MarkerPosition()};
}

Errand ToUpgrade(const Track& track) {
    return {Upgrade, nullptr, track.desk->Position(), &track};
}

Errand ToServe(const Checkout& checkout) {
    return {Serve, &checkout, checkout.Register->GetNode().Position()};
}

bool IsGarbage(const IStackable* item) {
    return dynamic_cast<const Garbage*>(item) != nullptr;
}

bool HoldsGarbage(const VipShelf& shelf) {
    return IsOpen(shelf) && std::ranges::any_of(TopOf(shelf).Stackables(), IsGarbage);
}

/// Bare shelves matter most, and above all those at which somebody waits.
float WorthOfStocking(const Shelf& shelf, int plants) {
    const int added = std::min(plants, shelf.StackArea().GetItemCountToFillCapacity());
    const int served = std::clamp(shelf.GetWaitingCustomerCount() - shelf.GetItemCount(), 0, added);
    const float urgency = shelf.MoreThanHalfIsFull() || shelf.PickedByEmployee ? 0.3f : 1;
    return urgency * static_cast<float>(added) + kWorthOfWaitingCustomer * static_cast<float>(served);
}

}  // namespace

/// Keeps the errand that is worth most for each second that it takes.
class Planner::Choice {
public:
    explicit Choice(const Units::Players::Player& player) : _player(player) {}

    void Weigh(const Errand& errand, float worth, float furtherSeconds = 0) {
        if (worth <= 0) return;
        const float distance = NavSystem::FindPath(_player.GetNode().Position(), errand.spot).Length();
        const float rate =
            worth / (distance / _player.GetMovementSpeed() + kSecondsAtFixture + furtherSeconds);
        if (rate <= _bestRate) return;
        _bestRate = rate;
        _best = errand;
    }

    const Errand& Best() const { return _best; }

private:
    const Units::Players::Player& _player;
    Errand _best;
    float _bestRate = 0;
};

Planner::Planner(const Store& store, std::uint64_t seed)
    : _store(store), _seemsDear(store.areas.size() + store.tracks.size()) {
    std::mt19937_64 random(seed);
    for (float& factor : _seemsDear) factor = std::uniform_real_distribution(1.f, kStrongestDislike)(random);
}

Errand Planner::Next() const {
    if (const std::optional<Errand> shown = FollowArrow()) return *shown;
    if (const std::optional<Wish> wish = BestBargain()) {
        if (_store.Wallet() >= wish->price) return wish->errand;
        if (_store.Wallet() + _store.MoneyInPiles() >= wish->price) return FetchMoney();
    }
    return BestChore();
}

/// An arrow over a marker or a till needs no following: buying and serving come about by themselves.
std::optional<Errand> Planner::FollowArrow() const {
    const Node& arrow = _store.arrow.GetNode();
    if (!arrow.IsActive()) return std::nullopt;
    const auto isShown = [&arrow](const Component& fixture) {
        return IsOpen(fixture) && FlatDistance(fixture.GetNode().Position(), arrow.Position()) < kArrowReach;
    };
    for (const StorageShelf* counter : _store.counters)
        if (isShown(*counter)) return InFrontOf(*counter, Fetch);
    for (const Shelf* shelf : _store.shelves)
        if (isShown(*shelf) && Carried(shelf->GetStackType()) > 0) return InFrontOf(*shelf, Stock);
    for (const VipShelf* shelf : _store.vipShelves)
        if (isShown(*shelf) && HoldsGarbage(*shelf))
            return _store.hands.IsFull() ? ToTheBin(_store.bin) : ToTheGarbage(*shelf);
    if (isShown(_store.bin)) return ToTheBin(_store.bin);
    return std::nullopt;
}

std::optional<Planner::Wish> Planner::BestBargain() const {
    std::optional<Wish> best;
    float lowest = 0;
    auto seemsDear = _seemsDear.begin();
    const auto consider = [&](bool isOnOffer, const Errand& errand, int price) {
        const float feltPrice = *seemsDear++ * static_cast<float>(price);
        if (!isOnOffer || (best && feltPrice >= lowest)) return;
        best = {errand, price};
        lowest = feltPrice;
    };
    for (const Area* area : _store.areas) consider(IsOnSale(*area), ToBuy(*area), area->RemainingMoney());
    for (const Track& track : _store.tracks)
        consider(track.desk->IsActive() && !track.Offer().IsMaxed(), ToUpgrade(track), track.Offer().cost);
    return best;
}

Errand Planner::FetchMoney() const {
    Choice choice(_store.player);
    for (const auto* pile : _store.piles)
        choice.Weigh({Collect, pile, pile->GetNode().Position()}, pile->GetCurrentSumMoneyValue());
    return choice.Best();
}

Errand Planner::BestChore() const {
    Choice choice(_store.player);
    WeighTills(choice);
    WeighStocking(choice);
    WeighGarbage(choice);
    return choice.Best();
}

void Planner::WeighTills(Choice& choice) const {
    for (const Checkout* checkout : _store.checkouts) {
        if (!IsOpen(*checkout) || checkout->Register->HasCashier()) continue;
        const auto queue = static_cast<float>(checkout->GetQueueAmount());
        choice.Weigh(ToServe(*checkout), kWorthOfQueuingCustomer * queue, kSecondsPerSale * queue);
    }
}

void Planner::WeighStocking(Choice& choice) const {
    const int freeHands = _store.hands.GetItemCountToFillCapacity();
    for (const Shelf* shelf : _store.shelves) {
        if (!shelf->IsActive()) continue;
        const StackType kind = shelf->GetStackType();
        choice.Weigh(InFrontOf(*shelf, Stock), WorthOfStocking(*shelf, Carried(kind)));

        // A counter fills the hands, so it is only worth a visit when most of that can be put down again.
        if (Carried(kind) > 0 || 2 * RoomFor(kind) < freeHands) continue;
        for (const StorageShelf* counter : _store.counters)
            if (IsOpen(*counter) && counter->StackArea().StackAreaData().StackType == kind)
                choice.Weigh(InFrontOf(*counter, Fetch), WorthOfStocking(*shelf, freeHands),
                             glm::distance(counter->GetNode().Position(), shelf->Pos()) /
                                 _store.player.GetMovementSpeed());
    }
}

void Planner::WeighGarbage(Choice& choice) const {
    if (!IsOpen(_store.bin)) return;
    // The VIP shelves stand together, so the walk to one serves them all.
    const auto blocked =
        std::ranges::count_if(_store.vipShelves, [](auto* shelf) { return HoldsGarbage(*shelf); });
    for (const VipShelf* shelf : _store.vipShelves)
        if (HoldsGarbage(*shelf) && !_store.hands.IsFull())
            choice.Weigh(ToTheGarbage(*shelf), kWorthOfFreeVipShelf * static_cast<float>(blocked));

    const auto useless = std::ranges::count_if(_store.hands.Stackables(), [this](const IStackable* item) {
        return IsGarbage(item) || (_store.hands.IsFull() && RoomFor(item->StackData().StackType) == 0);
    });
    choice.Weigh(ToTheBin(_store.bin), kWorthOfFreeHands * static_cast<float>(useless) /
                                           static_cast<float>(_store.hands.CapacityAmount()));
}

int Planner::Carried(StackType kind) const {
    const auto isOfKind = [kind](const IStackable* item) { return item->StackData().StackType == kind; };
    return static_cast<int>(std::ranges::count_if(_store.hands.Stackables(), isOfKind));
}

int Planner::RoomFor(StackType kind) const {
    int room = 0;
    for (const Shelf* shelf : _store.shelves)
        if (shelf->IsActive() && shelf->GetStackType() == kind)
            room += shelf->StackArea().GetItemCountToFillCapacity();
    return room;
}

}  // namespace autoplay
