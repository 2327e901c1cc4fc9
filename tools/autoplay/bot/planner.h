#pragma once

#include <cstdint>
#include <optional>

#include "bot/errand.h"
#include "game/stacks/stack_type.h"

namespace autoplay {

/// Decides what to do next, as an attentive person would: what the arrow asks for, else the best bargain on
/// offer once that can be paid for, else the chore that does most for the time it takes.
class Planner {
public:
    Planner(const Store& store, std::uint64_t seed);

    Errand Next() const;

private:
    struct Wish {
        Errand errand;
        int price;
    };
    class Choice;

    std::optional<Errand> FollowArrow() const;
    std::optional<Wish> BestBargain() const;
    Errand FetchMoney() const;
    Errand BestChore() const;
    void WeighTills(Choice& choice) const;
    void WeighStocking(Choice& choice) const;
    void WeighGarbage(Choice& choice) const;

    int Carried(ShopSystem::StackType kind) const;
    /// The free places on all shelves of a kind.
    int RoomFor(ShopSystem::StackType kind) const;

    const Store& _store;
    /// For each area and then each track: how dear it seems to this player, so that seeds buy in different
    /// orders.
    std::vector<float> _seemsDear;
};

}  // namespace autoplay
