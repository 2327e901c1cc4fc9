/*
 * Keeps the unlocked shelves and picks among them: a weighted random draw by visibility, the
 * lowest item count for refilling, and a random one of a given kind. InitShelf feeds all three,
 * since it adds a shelf both to the list and to the weighted table.
 */
#include "game/shelves/shelves_controller.h"

#include "framework/utilities/enumerable_extensions.h"
#include "game/customers/customer_controller.h"
#include "game/shelves/shelf.h"

namespace ShopSystem {

REGISTER_TYPE(ShelvesController);

namespace {

constexpr float kShelvesInFinishedStore = 15;
constexpr int kChoosyRerolls = 30;
constexpr int kMostRerolls = 50;

}  // namespace

void ShelvesController::InitShelf(Shelf& shelf, bool onLoad) {
    // A second call for the same shelf would raise its odds and the customer limit again.
    if (std::ranges::count(_unlockedShelves, &shelf) != 0) return;
    _unlockedShelves.push_back(&shelf);
    // A score of 3 next to one of 1 makes 3 of 4 entries, so that shelf is drawn three times in
    // four.
    std::fill_n(std::back_inserter(_visibilityToShelfDic), shelf.VisibilityScore, &shelf);
    _customerController->IncreaseCustomerLimit(shelf.CustomerAttraction, onLoad);
}

float ShelvesController::AllShelfRatio() const {
    return static_cast<float>(_unlockedShelves.size()) / kShelvesInFinishedStore;
}

Shelf* ShelvesController::GetShelfByVisibility() {
    // Shelves whose scores are all 0 leave this table empty too.
    if (_visibilityToShelfDic.empty()) return nullptr;
    Shelf* drawn = &DrawByVisibility();
    bool randomAgain = false;
    while (drawn->IsQueuesFull() || randomAgain) {
        drawn = &DrawByVisibility();
        // A first draw whose queues are not full is taken even if MoreThanHalfIsFull holds; only
        // re-rolls are choosy.
        randomAgain = _tryAmount < kChoosyRerolls && drawn->MoreThanHalfIsFull();
        if (++_tryAmount > kMostRerolls) break;
    }
    return drawn;
}

Shelf& ShelvesController::DrawByVisibility() const {
    return *_visibilityToShelfDic[Random::Range(0, static_cast<int>(_visibilityToShelfDic.size()))];
}

Shelf* ShelvesController::GetEmptyShelf(StackType kind, const Navigation::ITargetFollower* worker) const {
    Shelf* emptiest = nullptr;
    for (Shelf* shelf : _unlockedShelves) {
        if (kind != StackType::Any && shelf->GetStackType() != kind) continue;
        if (shelf->PickedByEmployee || shelf->IsFull()) continue;
        if (worker && !shelf->HasWorkerSpotFor(*worker)) continue;
        // On a tie the shelf that was added earlier stays.
        if (!emptiest || shelf->GetItemCount() < emptiest->GetItemCount()) emptiest = shelf;
    }
    return emptiest;
}

// Any is no wildcard here, unlike in GetEmptyShelf.
Shelf* ShelvesController::GetShelfByType(StackType kind) {
    _shelvesWithSameType.clear();
    for (Shelf* shelf : _unlockedShelves)
        if (shelf->GetStackType() == kind && !shelf->IsQueuesFull()) _shelvesWithSameType.push_back(shelf);
    if (_shelvesWithSameType.empty()) return nullptr;
    return TW::Kessit::Utilities::EnumerableExtensions::RandomItem(_shelvesWithSameType);
}

void ShelvesController::ListFields(Fields& fields) {
    fields.Inject(_customerController);
}

}  // namespace ShopSystem
