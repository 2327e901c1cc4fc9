#pragma once

#include <set>
#include <vector>

#include "framework/factories/factory_product.h"

namespace autoplay {

/// Looks for pooled objects that are neither in their pool nor held by anything in use. Since things are
/// thrown and handed on, one counts as lost only when it has been astray for some seconds on end.
class Inventory {
public:
    using Item = FactorySystem::FactoryProduct;

    /// Goes through the whole scene, and keeps an eye on whatever is astray.
    void TakeStock();
    /// Once a frame.
    void Observe();

    /// Whether the fate of everything that the last stock-taking found astray is known.
    bool IsSettled() const { return _suspects.empty(); }
    const std::set<const Item*>& Lost() const { return _lost; }

private:
    struct Suspect {
        const Item* item;
        double since;
    };

    std::vector<Suspect> _suspects;
    std::set<const Item*> _lost;
};

}  // namespace autoplay
