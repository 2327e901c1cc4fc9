#pragma once

#include "game/stacks/stack_type.h"

namespace Navigation {
class ITargetFollower;
}

namespace Units::CustomerNpcs {
class CustomerController;
}

namespace ShopSystem {

class Shelf;

/// The shelves that are part of the store, and the choice among them. Each choice is null when no shelf fits.
class ShelvesController : public Component {
public:
    void InitShelf(Shelf& shelf, bool onLoad);
    const std::vector<Shelf*>& UnlockedShelves() const { return _unlockedShelves; }
    /// How much of the finished store's shelving stands.
    float AllShelfRatio() const;

    /// For a customer: drawn by visibility. In a busy store it may have no free spot.
    Shelf* GetShelfByVisibility();
    /// For an employee: the emptiest one that is neither full nor picked by another, and, for the `worker`,
    /// with a spot beside it that is free or the worker's own.
    Shelf* GetEmptyShelf() const { return GetEmptyShelf(StackType::Any); }
    Shelf* GetEmptyShelf(StackType kind, const Navigation::ITargetFollower* worker = nullptr) const;
    /// For a VIP customer: any of that kind with a free spot.
    Shelf* GetShelfByType(StackType kind);

    void ListFields(Fields& fields) override;

private:
    Shelf& DrawByVisibility() const;

    Units::CustomerNpcs::CustomerController* _customerController = nullptr;
    std::vector<Shelf*> _unlockedShelves;
    /// Each shelf, once for every point of its visibility.
    std::vector<Shelf*> _visibilityToShelfDic;
    std::vector<Shelf*> _shelvesWithSameType;
    /// Counts the re-rolls of all choices together.
    int _tryAmount = 0;
};

}  // namespace ShopSystem
