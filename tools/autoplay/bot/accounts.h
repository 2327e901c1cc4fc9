#pragma once

#include <cstdint>
#include <optional>

#include "bot/store.h"
#include "game/stacks/stack_type.h"

namespace autoplay {

/// Books of its own: what came in, from the sales and the product tables, and what went out, from the saved
/// records and levels. They are compared with the money that is really there.
class Accounts {
public:
    explicit Accounts(const Store& store);
    ~Accounts();

    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    /// Once a frame.
    void Observe();

    /// False while the bundles of a sale may still be on their way out of the till.
    bool IsQuiet() const;
    /// Money that has gone missing, or below 0 money that has come from nowhere; needs a quiet moment.
    std::int64_t Unaccounted() const;

    int SaleCount() const { return _saleCount; }
    std::int64_t Takings() const { return _takings; }

private:
    void Book(const ShopSystem::StackData& sale);
    std::int64_t Spent() const;

    const Store& _store;
    /// The kind of the plant on each VIP shelf.
    std::vector<std::optional<ShopSystem::StackType>> _underUpgrade;
    std::int64_t _opening = 0;
    std::int64_t _takings = 0;
    int _saleCount = 0;
    double _quietAt = 0;
};

}  // namespace autoplay
