/*
 * Finds the people, controllers and fixtures of the current scene once, when a Store is
 * constructed, and answers questions about them from then on. The lists are not refreshed, but
 * each answer asks the objects anew, so it follows the game as it goes on. A Store owns none of
 * what it refers to, and must not be used once the scene's objects are gone. The office panels are
 * turned into tracks, whose functions look up the level and the offer at the time of the call.
 */
#include "bot/store.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/ui/button.h"
#include "game/checkout/checkout.h"
#include "game/money/currency_manager.h"
#include "game/money/money_stack_area.h"
#include "game/objectives/objective_controller.h"
#include "game/objectives/objective_ui.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/office/hr_upgrades_ui_controller.h"
#include "game/office/office_desks.h"
#include "game/office/player_upgrades_controller.h"
#include "game/office/player_upgrades_ui_controller.h"
#include "game/office/upgrade_ui.h"
#include "game/player/player.h"
#include "game/player/player_stack_area.h"
#include "game/shelves/shelf.h"
#include "game/storage/storage_shelf.h"
#include "game/trash/trash_bin.h"
#include "game/unlocking/purchasable_world_object.h"
#include "game/vip/vip_shelf.h"
#include "game/vip/vip_shelf_stack_controller.h"
#include "game/vip/vip_shelf_visual.h"

namespace autoplay {

namespace {

using namespace ShopSystem;
using namespace ShopSystem::Office;

// Passes true so that the search takes in fixtures that are not yet bought, whose nodes are
// inactive.
template <class T>
std::vector<const T*> All() {
    const std::vector<T*> found = Scene::Current().FindAll<T>(true);
    return {found.begin(), found.end()};
}

// For what the bot cannot do without: throws if there is none, and takes the first if there are
// several.
template <class T>
const T& The() {
    const std::vector<const T*> found = All<T>();
    if (found.empty()) throw std::runtime_error("the store has no " + SimpleTypeName(typeid(T)));
    return *found.front();
}

/// A row is known by its track's name, since the hiring objective changes the order of the nodes.
template <class Type, class Levels, class Tables>
void AddTracks(std::vector<Track>& tracks, std::string_view owner, const Component& desk,
               const Component& panel, const Levels& levels, const Tables& tables) {
    // The place of a name in this array is taken as the value of its enumerator: a row with the
    // third name gets the value 2. The enumerators must therefore count up from zero without gaps.
    constexpr auto names = EnumNames(Type{});
    for (const UpgradeUI* row : panel.GetNode().GetAllInChildren<UpgradeUI>(true)) {
        const auto name = std::ranges::find(names, row->GetNode().Name());
        if (name == names.end()) throw std::runtime_error(row->GetNode().Path() + " is named for no track");
        const auto type = static_cast<Type>(name - names.begin());
        // Both functions hold references, so the levels and tables must outlive the track. The
        // type is copied, as it ends with this pass of the loop.
        tracks.push_back({fmt::format("{} {}", owner, NameOf(type)), &desk.GetNode(),
                          &row->UpgradeButton->GetNode(), [&levels, type] { return levels.Level(type); },
                          [&tables, type](int level) { return tables.OfferAt(type, level); }});
    }
}

}  // namespace

// A missing single object throws here, while a missing kind of fixture only leaves its list empty.
Store::Store()
    : player(The<Units::Players::Player>()),
      hands(The<Units::Players::PlayerStackArea>()),
      currency(The<CurrencySystem::CurrencyManager>()),
      tutorial(The<ObjectiveSystem::ObjectiveController>()),
      arrow(The<ObjectiveSystem::Arrow3D>()),
      bin(The<TrashBin>()),
      areas(All<Area>()),
      counters(All<StorageShelf>()),
      shelves(All<Shelf>()),
      checkouts(All<Checkout>()),
      vipShelves(All<VipShelf>()),
      piles(All<CurrencySystem::MoneyStackArea>()) {
    const auto& staff = The<Units::EmployeeNpcs::EmployeeUpgradesController>();
    AddTracks<Units::EmployeeNpcs::EmployeeUpgradeType>(tracks, "Staff", The<HrInteractable>(),
                                                        The<HrUpgradesUiController>(), staff.SaveData(),
                                                        staff.UpgradesData());
    const auto& own = The<Units::Players::PlayerUpgradesController>();
    AddTracks<Units::Players::PlayerUpgradeType>(tracks, "Player", The<PlayerUpgradesInteractable>(),
                                                 The<PlayerUpgradesUiController>(), own.SaveData(),
                                                 own.UpgradesData().DataHolder);
}

int Store::Wallet() const {
    return currency.PlayerMoney();
}

// Rounds each pile by itself before adding: two piles of 2.4 make 4, not 5.
int Store::MoneyInPiles() const {
    int sum = 0;
    for (const auto* pile : piles) sum += RoundToInt(pile->GetCurrentSumMoneyValue());
    return sum;
}

int Store::AreasOnSale() const {
    return static_cast<int>(std::ranges::count_if(areas, [](const Area* area) { return IsOnSale(*area); }));
}

bool Store::IsTutorialDone() const {
    return tutorial.AllObjectivesDone();
}

// An area that is merely on sale does not count, and neither does a track with a level still to
// buy.
bool Store::IsEverythingBought() const {
    return std::ranges::all_of(areas, &Area::IsUnlocked) &&
           std::ranges::all_of(tracks, [](const Track& track) { return track.Offer().IsMaxed(); });
}

// An area that is neither unlocked nor set is not on sale yet, so this is not the opposite of
// being bought.
bool IsOnSale(const Area& area) {
    return !area.IsUnlocked() && area.IsSet();
}

const StackArea& TopOf(const VipShelf& shelf) {
    return shelf.ShelfVisual->StackController().StackArea();
}

}  // namespace autoplay
